/*
 * Provides the shared sample form as text and as a binary stream. The stream is made by parsing
 * the text with ParseTextForm and writing the tree with WriteFormStream. Tests that compare
 * against SampleFormStream therefore depend on both the parser and the writer.
 */
#include "SampleForm.h"

#include "FormStreamWriter.h"
#include "TextFormParser.h"

namespace classes::test {

// A raw literal, so quotes, '' and #-codes reach the parser untouched. ClientWidth 40000 is past
// Int16 and Tag 5000000000 is past Int32.
std::string_view SampleFormText() {
    return R"(object TMSForm3: TTMSForm3
  Left = 192
  Top = -8
  ClientWidth = 40000
  Tag = 5000000000
  Caption = 'Registry Search'
  Font.Charset = DEFAULT_CHARSET
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = [fsBold, fsItalic]
  Scaled = False
  Visible = True
  PopupMenu = nil
  Value = Null
  Ratio = 1.5
  Offset = -2500.0
  Message = 'OK! Found: '#13'HKEY'
  Greeting = 'Gr'#252#223'e '#128512
  Hint = 'Searches the registry for keys, values and data that match the ' +
    'text typed above.'
  Lines.Strings = (
    'first'
    'second'
    42
    (
      1
      2))
  Glyph.Data = {
    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F
    2021222324252627}
  Columns = <
    item
      Width = 64
      Title.Caption = 'Name'
    end
    item [3]
      Width = 120
    end>
  Empty = ()
  NoItems = <>
  NoData = {}
  NoStyle = []
  inline Frame1: TFrame1 [2]
    object Edit1: TEdit
      Text = 'it''s'
    end
  end
  inherited Panel1: TPanel
  end
  object TTimer
  end
end
)";
}

// It is recomputed on every call and returned by value.
Bytes SampleFormStream() { return WriteFormStream(ParseTextForm(SampleFormText(), {})); }

}  // namespace classes::test
