/*
 * Describes a status bar panel's stored values to the class-info system, so each property is read
 * and written by name. It also links the panel's progress settings to the panel, so any progress
 * change ends in the panel's own Changed. Changed passes the notice up only when the panel sits in
 * a status bar's panel list.
 */
#include "statusbar/AdvOfficeStatusPanel.h"

#include "ClassInfo.h"
#include "Properties.h"
#include "ValueField.h"
#include "statusbar/AdvOfficeStatusPanels.h"

namespace pack {

namespace {

// Each table pairs the identifier under which an enum value is stored with that value. EnumField
// reads and writes the matching field through it.
constexpr classes::EnumName<TPanelAppearanceStyle> AppearanceStyleNames[] = {
    {"psLight", TPanelAppearanceStyle::psLight},
    {"psDark", TPanelAppearanceStyle::psDark},
};

constexpr classes::EnumName<TAdvOfficeStatusPanelStyle> StyleNames[] = {
    {"psHTML", TAdvOfficeStatusPanelStyle::psHTML},         {"psText", TAdvOfficeStatusPanelStyle::psText},
    {"psDate", TAdvOfficeStatusPanelStyle::psDate},         {"psTime", TAdvOfficeStatusPanelStyle::psTime},
    {"psProgress", TAdvOfficeStatusPanelStyle::psProgress},
};

constexpr classes::EnumName<TAlignment> AlignmentNames[] = {
    {"taLeftJustify", TAlignment::taLeftJustify},
    {"taRightJustify", TAlignment::taRightJustify},
    {"taCenter", TAlignment::taCenter},
};

}  // namespace

const classes::TClassInfo& TAdvOfficeStatusPanel::StaticClassInfo() {
    using namespace classes;
    // The lambda runs once, on the first call. Its result chains to the collection item's class
    // info as its parent.
    static const TClassInfo info = [] {
        using P = TAdvOfficeStatusPanel;
        TClassInfo c("TAdvOfficeStatusPanel", &TCollectionItem::StaticClassInfo());
        c.Add(IntegerField("Width", &P::FWidth));
        c.Add(IntegerField("MinWidth", &P::FMinWidth));
        c.Add(EnumField("AppearanceStyle", &P::FAppearanceStyle, AppearanceStyleNames));
        c.Add(EnumField("Style", &P::FStyle, StyleNames));
        c.Add(EnumField("Alignment", &P::FAlignment, AlignmentNames));
        c.Add(StringField("Text", &P::FText));
        c.Add(StringField("DateFormat", &P::FDateFormat));
        c.Add(StringField("TimeFormat", &P::FTimeFormat));
        // Progress is registered through its getter as an object property, since the panel holds
        // the settings behind a unique_ptr rather than as a plain field.
        c.Add(ObjectProperty("Progress", &P::Progress));
        return c;
    }();
    return info;
}

TAdvOfficeStatusPanel::TAdvOfficeStatusPanel(classes::TCollection& collection)
    : TCollectionItem(collection), FProgress(std::make_unique<TStatusPanelProgress>()) {
    // The lambda captures this. That stays valid because the panel owns FProgress, and so outlives
    // it.
    FProgress->OnChange = [this] { Changed(); };
}

bool TAdvOfficeStatusPanel::ShowsText() const {
    return FStyle == TAdvOfficeStatusPanelStyle::psHTML || FStyle == TAdvOfficeStatusPanelStyle::psText;
}

// A panel made outside a status bar's panel list has no bar to repaint.
void TAdvOfficeStatusPanel::Changed() {
    // Collection() is typed as a plain TCollection. Only a TAdvOfficeStatusPanels knows a bar to
    // invalidate, so for any other list the cast gives null and nothing happens.
    if (auto* panels = dynamic_cast<TAdvOfficeStatusPanels*>(&Collection())) panels->Changed();
}

}  // namespace pack
