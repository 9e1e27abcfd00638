// A font as controls keep it: name, height in pixels (negative: character
// height), character set, colour and styles, with the GDI font made on demand.
#pragma once

#include <windows.h>

#include <string>

#include "Colors.h"
#include "GdiHandles.h"
#include "NotifyPersistent.h"
#include "Properties.h"
#include "SetOf.h"

namespace vcl {

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = classes::SetOf<TFontStyle>;

// The names stored forms give the font styles, for every set-of-styles property.
inline constexpr classes::EnumName<TFontStyle> FontStyleNames[] = {
    {"fsBold", TFontStyle::fsBold},
    {"fsItalic", TFontStyle::fsItalic},
    {"fsUnderline", TFontStyle::fsUnderline},
    {"fsStrikeOut", TFontStyle::fsStrikeOut},
};

class TFont : public classes::TNotifyPersistent {
public:
    DECLARE_CLASS_INFO()
    TFont();
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    const std::string& Name() const { return FName; }
    void SetName(const std::string& name);
    int Height() const { return FHeight; }
    void SetHeight(int height);
    int Size() const;
    void SetSize(int points);
    int Charset() const { return FCharset; }
    void SetCharset(int charset);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style);
    void Assign(const TFont& source);

    // Made on demand; OnChange is told after every change, so the control
    // that owns the font can repaint.
    HFONT Handle() const;

private:
    // A change of what the GDI font is made from: the font is made anew.
    void ShapeChanged();

    std::string FName = "Tahoma";
    int FHeight = -11;
    int FCharset = DEFAULT_CHARSET;
    TColor FColor = clWindowText;
    TFontStyles FStyle;
    mutable OwnedFont FHandle;
};

}  // namespace vcl
