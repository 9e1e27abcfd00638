/*
 * Keeps a font's attributes, registers them as stored properties, and makes the GDI font only when
 * Handle is asked for. The name, height, charset and style setters go through ShapeChanged, which
 * drops the cached HFONT before notifying. Colour only notifies, because it is not part of the GDI
 * font. Size in points is derived from Height at a fixed 96 pixels per inch.
 */
#include "Font.h"

#include "ClassInfo.h"
#include "Properties.h"
#include "WideStrings.h"

namespace vcl {

namespace {

// Conversions between points and pixels use this value, not the screen's actual resolution.
constexpr int ScreenPixelsPerInch = 96;

std::optional<int64_t> IdentToCharset(std::string_view ident) {
    static constexpr struct {
        const char* Name;
        int Value;
    } charsets[] = {{"ANSI_CHARSET", ANSI_CHARSET},     {"DEFAULT_CHARSET", DEFAULT_CHARSET},
                    {"SYMBOL_CHARSET", SYMBOL_CHARSET}, {"RUSSIAN_CHARSET", RUSSIAN_CHARSET},
                    {"OEM_CHARSET", OEM_CHARSET},       {"EASTEUROPE_CHARSET", EASTEUROPE_CHARSET}};
    // Matching ignores case; a name outside these six yields nothing, leaving the property reader
    // to deal with it.
    for (const auto& c : charsets)
        if (classes::SameText(c.Name, ident)) return c.Value;
    return std::nullopt;
}

}  // namespace

const classes::TClassInfo& TFont::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        TClassInfo c("TFont", &TNotifyPersistent::StaticClassInfo());
        c.Add(IntegerProperty("Charset", &TFont::SetCharset, IdentToCharset));
        c.Add(IntegerProperty("Color", &TFont::SetColor, IdentToColor));
        c.Add(IntegerProperty("Height", &TFont::SetHeight));
        c.Add(StringProperty("Name", &TFont::SetName));
        c.Add(IntegerProperty("Size", &TFont::SetSize));
        c.Add(SetProperty("Style", &TFont::SetStyle, FontStyleNames));
        return c;
    }();
    return info;
}

TFont::TFont() = default;

void TFont::ShapeChanged() {
    // The cache is reset before Changed so that a listener calling Handle gets the new font.
    FHandle.Reset();
    Changed();
}

void TFont::SetName(const std::string& name) {
    if (name == FName) return;
    FName = name;
    ShapeChanged();
}

void TFont::SetHeight(int height) {
    if (height == FHeight) return;
    FHeight = height;
    ShapeChanged();
}

// For example, Height -11 gives MulDiv(-11, 72, 96) = -8.25, which rounds to -8, so Size is 8.
// SetSize(8) gives 8 × 96 / 72 ≈ 10.67, which rounds to 11, so Height is -11.
int TFont::Size() const { return -MulDiv(FHeight, 72, ScreenPixelsPerInch); }

void TFont::SetSize(int points) { SetHeight(-MulDiv(points, ScreenPixelsPerInch, 72)); }

void TFont::SetCharset(int charset) {
    if (charset == FCharset) return;
    FCharset = charset;
    ShapeChanged();
}

void TFont::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    Changed();
}

void TFont::SetStyle(TFontStyles style) {
    if (style == FStyle) return;
    FStyle = style;
    ShapeChanged();
}

void TFont::Assign(const TFont& source) {
    // All five fields are copied without separate notices, then one ShapeChanged runs, even when
    // nothing differed.
    FName = source.FName;
    FHeight = source.FHeight;
    FCharset = source.FCharset;
    FColor = source.FColor;
    FStyle = source.FStyle;
    ShapeChanged();
}

HFONT TFont::Handle() const {
    if (!FHandle) {
        LOGFONTW lf = {};
        lf.lfHeight = FHeight;
        // Only two weights are used: bold or normal.
        lf.lfWeight = FStyle.Contains(TFontStyle::fsBold) ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = FStyle.Contains(TFontStyle::fsItalic);
        lf.lfUnderline = FStyle.Contains(TFontStyle::fsUnderline);
        lf.lfStrikeOut = FStyle.Contains(TFontStyle::fsStrikeOut);
        lf.lfCharSet = static_cast<BYTE>(FCharset);
        lf.lfQuality = DEFAULT_QUALITY;
        const std::wstring face = Widen(FName);
        // Names longer than LF_FACESIZE - 1 characters are cut short, keeping the terminator.
        lstrcpynW(lf.lfFaceName, face.c_str(), LF_FACESIZE);
        FHandle.Reset(CreateFontIndirectW(&lf));
    }
    return FHandle.Get();
}

}  // namespace vcl
