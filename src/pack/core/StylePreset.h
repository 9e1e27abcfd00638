// Style presets, written into a styler through its published properties by
// their dotted paths ("TabAppearance.Font.Name"), as a stored form would
// write them: a preset is a table of rows, each naming a path and the colour
// of the style's palette that goes there, so a preset reaches every nested
// set whichever class keeps it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Colors.h"
#include "FormValue.h"
#include "Object.h"
#include "PropertyPath.h"

namespace pack {

// A colour from its red, green and blue parts, as presets give many of them.
constexpr vcl::TColor Rgb(int red, int green, int blue) { return red | green << 8 | blue << 16; }

template <class Palette>
struct PresetRow {
    const char* Path;
    vcl::TColor Palette::*Role;
};

// Writes each row's colour of the palette to the prefix followed by the row's path.
template <class Palette, size_t N>
void WritePresetRows(classes::TObject& styler, const std::string& prefix, const PresetRow<Palette> (&rows)[N],
                     const Palette& palette) {
    for (const PresetRow<Palette>& row : rows)
        classes::AssignPropertyPath(styler, prefix + row.Path, classes::FormValue::Int(palette.*row.Role));
}

// The same rows for each set of one class that the styler keeps under several names.
template <class Palette, size_t N, size_t M>
void WritePresetRowsUnder(classes::TObject& styler, const char* const (&prefixes)[M],
                          const PresetRow<Palette> (&rows)[N], const Palette& palette) {
    for (const char* prefix : prefixes) WritePresetRows(styler, prefix, rows, palette);
}

// Turns each gradient direction that a path names, under each prefix, top to bottom.
template <size_t N, size_t M>
void WriteVertical(classes::TObject& styler, const char* const (&prefixes)[M], const char* const (&paths)[N]) {
    for (const char* prefix : prefixes)
        for (const char* path : paths)
            classes::AssignPropertyPath(styler, std::string(prefix) + path, classes::FormValue::Ident("ggVertical"));
}

}  // namespace pack
