/*
 * Builds and stores the fills and fonts that items draw with: one fill, one button fill and one
 * font for each item state, plus disabled ones. The constructor creates every part and registers
 * each with Watch. The class info exposes the parts under names made from StateNames, and the
 * picture container as a link kept through the holder. Removed drops the link when the container
 * is the component going away.
 */
#include "polylist/ItemAppearance.h"

#include <functional>
#include <string>

#include "ClassInfo.h"
#include "Properties.h"
#include "core/ComponentLink.h"
#include "graphics/GDIPPictureContainer.h"

namespace pack {

namespace {

// The names stored forms give the states' fills and fonts, in the order of TItemState.
constexpr const char* StateNames[] = {"Normal", "Down", "Hovered", "Selected"};

// Relies on TItemState's order matching StateNames and the arrays: isNormal is slot 0, isSelected
// slot 3.
size_t Slot(TItemState state) { return static_cast<size_t>(state); }

}  // namespace

const classes::TClassInfo& TItemAppearance::StaticClassInfo() {
    using namespace classes;
    using A = TItemAppearance;
    static const TClassInfo info = [] {
        TClassInfo c("TItemAppearance", &TAppearanceSet::StaticClassInfo());
        // Adds an object property whose getter casts the target to TItemAppearance; dynamic_cast
        // to a reference throws std::bad_cast for any other type.
        auto part = [&c](std::string name, std::function<TPersistent*(const A&)> of) {
            PropertyInfo p;
            p.Name = std::move(name);
            p.Kind = PropertyKind::Object;
            p.ObjectOf = [of](TObject& target) { return of(dynamic_cast<A&>(target)); };
            c.Add(std::move(p));
        };
        // Each state gives three properties; for slot 1 they are "Down", "ButtonDown" and
        // "DownFont".
        for (size_t s = 0; s < StateCount; ++s) {
            const std::string state = StateNames[s];
            // s is captured by value, so each getter keeps its own slot after the loop moves on.
            part(state, [s](const A& a) { return a.FFills[s].get(); });
            part("Button" + state, [s](const A& a) { return a.FButtonFills[s].get(); });
            part(state + "Font", [s](const A& a) { return a.FFonts[s].get(); });
        }
        part("Disabled", [](const A& a) { return a.FDisabled.get(); });
        part("ButtonDisabled", [](const A& a) { return a.FButtonDisabled.get(); });
        part("DisabledFont", [](const A& a) { return a.FDisabledFont.get(); });
        // Stored links are set through SetPictureContainer, so they go through the holder as well.
        c.Add(LinkProperty("PictureContainer", &A::SetPictureContainer));
        return c;
    }();
    return info;
}

// Only a reference to the holder is kept, so the holder must outlive the appearance.
TItemAppearance::TItemAppearance(classes::TComponent& holder)
    : FDisabled(std::make_unique<TGDIPFill>()),
      FButtonDisabled(std::make_unique<TGDIPFill>()),
      FDisabledFont(std::make_unique<vcl::TFont>()),
      FHolder(holder) {
    for (size_t s = 0; s < StateCount; ++s) {
        // Each part is created and registered with Watch in one step.
        Watch(*(FFills[s] = std::make_unique<TGDIPFill>()));
        Watch(*(FButtonFills[s] = std::make_unique<TGDIPFill>()));
        Watch(*(FFonts[s] = std::make_unique<vcl::TFont>()));
    }
    Watch(*FDisabled);
    Watch(*FButtonDisabled);
    Watch(*FDisabledFont);
}

TGDIPFill& TItemAppearance::StateFill(TItemState state, bool enabled) const {
    // A disabled item ignores its state. Button fills have no accessor here and are reached only
    // through the stored properties.
    return enabled ? *FFills[Slot(state)] : *FDisabled;
}

vcl::TFont& TItemAppearance::StateFont(TItemState state, bool enabled) const {
    return enabled ? *FFonts[Slot(state)] : *FDisabledFont;
}

void TItemAppearance::SetPictureContainer(TGDIPPictureContainer* container) {
    // Changed runs only when SetLink answers true, so an unchanged link raises no notice.
    if (SetLink(FHolder, FPictureContainer, container)) Changed();
}

void TItemAppearance::Removed(const classes::TComponent* component) {
    // Clearing the pointer makes NamedPicture answer null from now on, instead of reading a
    // container that is going away.
    if (component != FPictureContainer) return;
    FPictureContainer = nullptr;
    Changed();
}

}  // namespace pack
