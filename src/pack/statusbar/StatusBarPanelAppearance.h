// How a status bar panel looks in each of its states (normal, hot, down): a
// vertical gradient with an optional mirrored lower half, a border and the
// text's colour, and the text's styles. A status bar styler holds one for
// light panels and one for dark ones.
#pragma once

#include <span>

#include "Colors.h"
#include "Font.h"
#include "core/AppearanceSet.h"
#include "core/StateLook.h"

namespace pack {

enum class TStatusPanelState { Normal, Hot, Down };

// All values of a panel appearance at once, so that a styler's presets can be
// tables of them. A look whose mirror colours are clNone has no mirrored lower half.
struct TStatusPanelLooks {
    TStateLook Normal, Hot, Down;
    vcl::TFontStyles TextStyle;
};

class TStatusBarPanelAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()

    const TStateLook& Look(TStatusPanelState state) const { return this->*Looks()[static_cast<size_t>(state)].Member; }
    vcl::TFontStyles TextStyle() const { return FTextStyle; }
    // Takes every value at once, telling OnChange once.
    void SetAllLooks(const TStatusPanelLooks& looks);

private:
    // In the order of TStatusPanelState.
    static std::span<const StateLookMember<TStatusBarPanelAppearance>> Looks();

    TStateLook FNormal, FHot, FDown;
    vcl::TFontStyles FTextStyle;
};

}  // namespace pack
