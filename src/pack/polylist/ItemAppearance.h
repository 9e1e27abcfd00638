// How the items of a poly list look: a fill and a font for each item state
// and one for disabled items, the fills of item buttons, and the picture
// container in which items look up their pictures by name. The list hands it
// to its items each time they draw.
#pragma once

#include <array>
#include <memory>

#include "Component.h"
#include "Font.h"
#include "core/AppearanceSet.h"
#include "graphics/GDIPFill.h"
#include "polylist/ItemState.h"

namespace pack {

class TGDIPPictureContainer;

class TItemAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    // The holder is the component whose links the appearance keeps: it hears
    // when the picture container goes away and passes that on.
    explicit TItemAppearance(classes::TComponent& holder);

    // The fill and font of an item in a state; a disabled item has its own, whatever its state.
    TGDIPFill& StateFill(TItemState state, bool enabled) const;
    vcl::TFont& StateFont(TItemState state, bool enabled) const;
    TGDIPFill& Disabled() const { return *FDisabled; }
    vcl::TFont& DisabledFont() const { return *FDisabledFont; }

    TGDIPPictureContainer* PictureContainer() const { return FPictureContainer; }
    void SetPictureContainer(TGDIPPictureContainer* container);
    // The holder was told that a component is going away.
    void Removed(const classes::TComponent* component);

private:
    static constexpr size_t StateCount = 4;
    // Fills and fonts by state, in the order of TItemState.
    std::array<std::unique_ptr<TGDIPFill>, StateCount> FFills, FButtonFills;
    std::unique_ptr<TGDIPFill> FDisabled, FButtonDisabled;
    std::array<std::unique_ptr<vcl::TFont>, StateCount> FFonts;
    std::unique_ptr<vcl::TFont> FDisabledFont;
    classes::TComponent& FHolder;
    TGDIPPictureContainer* FPictureContainer = nullptr;
};

}  // namespace pack
