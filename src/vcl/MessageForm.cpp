/*
 * Sizes a message dialog to its text. The system message font is measured for average letter width
 * and line height, and the message is wrapped at half the screen's width. Margins, spacing and
 * button size are dialog units converted to pixels from those measures, and the client area holds
 * the label above a centred OK button.
 */
#include "MessageForm.h"

#include "Application.h"
#include "Button.h"
#include "ClassInfo.h"
#include "GdiHandles.h"
#include "Label.h"
#include "WideStrings.h"

namespace vcl {

namespace {

// The message font of the system, as message boxes use it.
void UseMessageFont(TFont& font) {
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    // If the metrics cannot be read, the font is left as it was.
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return;
    font.SetName(Narrow(metrics.lfMessageFont.lfFaceName));
    font.SetHeight(metrics.lfMessageFont.lfHeight);
}

struct DialogMeasures {
    SIZE AverageChar;  // the dialog base units of the font
    RECT Text;         // the message laid out, word-wrapped at half the screen's width
};

DialogMeasures Measure(const TFont& font, const std::wstring& text) {
    DialogMeasures m = {};
    const ScreenDC screen;
    const HDC dc = screen.DC();
    const SelectedObject selected(dc, font.Handle());
    static const wchar_t letters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    GetTextExtentPoint32W(dc, letters, 52, &m.AverageChar);
    // Gives the mean width over the 52 letters; cy stays the full line height.
    m.AverageChar.cx /= 52;
    m.Text = {0, 0, GetSystemMetrics(SM_CXSCREEN) / 2, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &m.Text,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_LEFT);
    return m;
}

}  // namespace

const classes::TClassInfo& TMessageForm::StaticClassInfo() {
    static const classes::TClassInfo info("TMessageForm", &TForm::StaticClassInfo());
    return info;
}

TMessageForm::TMessageForm(TComponent* owner, const std::string& message)
    : TForm(owner), FMessage(new TLabel(this)), FOkButton(new TButton(this)) {
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetCaption(Application ? Application->Title() : std::string());
    UseMessageFont(*Font());

    const DialogMeasures m = Measure(*Font(), Widen(message));
    // A horizontal dialog unit is a quarter of the average width and a vertical one an eighth of
    // the height. With cx 7 and cy 16, the 8-unit margins come to 14 and 16 pixels.
    const int horzMargin = MulDiv(8, m.AverageChar.cx, 4), vertMargin = MulDiv(8, m.AverageChar.cy, 8);
    const int vertSpacing = MulDiv(10, m.AverageChar.cy, 8);
    const int buttonWidth = MulDiv(50, m.AverageChar.cx, 4), buttonHeight = MulDiv(14, m.AverageChar.cy, 8);
    const int textWidth = m.Text.right, textHeight = m.Text.bottom;
    // The form is as wide as the wider of text and button, plus a margin on each side.
    const int clientWidth = std::max(textWidth, buttonWidth) + 2 * horzMargin;

    FMessage->SetName("Message");
    FMessage->SetParent(this);
    FMessage->SetCaption(message);
    FMessage->SetBounds(horzMargin, vertMargin, textWidth, textHeight);

    FOkButton->SetName("OK");
    FOkButton->SetParent(this);
    FOkButton->SetCaption("OK");
    FOkButton->SetModalResult(mrOk);
    FOkButton->SetDefault(true);
    FOkButton->SetCancel(true);
    // The button is centred in the client width, one spacing below the label.
    FOkButton->SetBounds((clientWidth - buttonWidth) / 2, vertMargin + textHeight + vertSpacing, buttonWidth,
                         buttonHeight);

    SetClientWidth(clientWidth);
    SetClientHeight(vertMargin * 2 + textHeight + vertSpacing + buttonHeight);
}

}  // namespace vcl
