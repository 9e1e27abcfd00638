// Colours as stored forms hold them: $00BBGGRR, or a system colour with the
// high byte $FF and the system colour index below it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vcl {

using TColor = int32_t;

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080, clNavy = 0x800000,
                 clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0, clRed = 0x0000FF,
                 clLime = 0x00FF00, clYellow = 0x00FFFF, clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
                 clWhite = 0xFFFFFF;

constexpr TColor SystemColor(int index) { return clSystemColor | index; }
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clInfoBk = SystemColor(24);
constexpr TColor clInfoText = SystemColor(23);
constexpr TColor clActiveBorder = SystemColor(10);

// The value of a colour name such as "clBtnFace", or nothing.
std::optional<int64_t> IdentToColor(std::string_view ident);
// The RGB value to draw with: system colours become the system's current colour.
uint32_t ColorToRGB(TColor color);

}  // namespace vcl
