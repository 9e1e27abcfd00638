// One look of a per-state appearance (normal, hot, down, checked, disabled,
// selected, ...): the gradient of the upper face and the mirror gradient of
// the lower one with their directions, the outer and inner borders and the
// text colour. An appearance keeps one TStateLook per state and publishes
// the values it uses under names made of a pattern and the state's name:
// "Color*To" is ColorTo for the normal look and ColorHotTo for the hot one.
#pragma once

#include <string>
#include <string_view>

#include "ClassInfo.h"
#include "Colors.h"
#include "ValueField.h"

namespace pack {

enum class TGDIPGradient { ggRadial, ggVertical, ggDiagonalForward, ggDiagonalBackward };

// The names stored forms give the gradient directions, for every appearance that has them.
inline constexpr classes::EnumName<TGDIPGradient> GradientNames[] = {
    {"ggRadial", TGDIPGradient::ggRadial},
    {"ggVertical", TGDIPGradient::ggVertical},
    {"ggDiagonalForward", TGDIPGradient::ggDiagonalForward},
    {"ggDiagonalBackward", TGDIPGradient::ggDiagonalBackward},
};

struct TStateLook {
    vcl::TColor Color = vcl::clNone, ColorTo = vcl::clNone, ColorMirror = vcl::clNone, ColorMirrorTo = vcl::clNone;
    vcl::TColor BorderColor = vcl::clNone;
    TGDIPGradient Gradient = TGDIPGradient::ggVertical, GradientMirror = TGDIPGradient::ggVertical;
    vcl::TColor InnerBorderColor = vcl::clNone, TextColor = vcl::clBlack;

    bool operator==(const TStateLook&) const = default;
};

// Where an appearance keeps the look of one state, and the state's name in
// its property names; an appearance lists its states in the order of its
// state enumeration.
template <class C>
struct StateLookMember {
    const char* Name;
    TStateLook C::*Member;
};

// How one value of a look is named; '*' in the pattern stands for the state's name.
template <class T>
struct LookValueName {
    T TStateLook::*Value;
    const char* Pattern;
};
using LookColorName = LookValueName<vcl::TColor>;

// The face of a look: its two gradients and its border, named as glow buttons name them.
inline constexpr LookColorName FaceColorNames[] = {
    {&TStateLook::Color, "Color*"},
    {&TStateLook::ColorTo, "Color*To"},
    {&TStateLook::ColorMirror, "ColorMirror*"},
    {&TStateLook::ColorMirrorTo, "ColorMirror*To"},
    {&TStateLook::BorderColor, "BorderColor*"},
};
inline constexpr LookValueName<TGDIPGradient> GradientDirectionNames[] = {
    {&TStateLook::Gradient, "Gradient*"},
    {&TStateLook::GradientMirror, "GradientMirror*"},
};
inline constexpr LookColorName TextColorNames[] = {{&TStateLook::TextColor, "TextColor*"}};

// The pattern with the state's name in place of '*'.
inline std::string LookValuePropertyName(std::string_view pattern, std::string_view state) {
    std::string name(pattern);
    if (const size_t star = name.find('*'); star != std::string::npos) name.replace(star, 1, state);
    return name;
}

// Publishes the named values of the look `look` for the state `state` ("" for the normal look).
template <class C, size_t N>
void AddLookFields(classes::TClassInfo& info, TStateLook C::*look, std::string_view state,
                   const LookColorName (&names)[N]) {
    for (const LookColorName& name : names)
        info.Add(classes::IntegerField(LookValuePropertyName(name.Pattern, state), classes::InMember(look, name.Value),
                                       vcl::IdentToColor));
}

template <class C, size_t N>
void AddLookFields(classes::TClassInfo& info, TStateLook C::*look, std::string_view state,
                   const LookValueName<TGDIPGradient> (&names)[N]) {
    for (const LookValueName<TGDIPGradient>& name : names)
        info.Add(classes::EnumField(LookValuePropertyName(name.Pattern, state), classes::InMember(look, name.Value),
                                    GradientNames));
}

}  // namespace pack
