#include "statusbar/AdvOfficeStatusPanel.h"

#include "ClassInfo.h"
#include "Properties.h"
#include "core/ChangeField.h"
#include "statusbar/AdvOfficeStatusPanels.h"

namespace pack {

namespace {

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
    static const TClassInfo info = [] {
        using P = TAdvOfficeStatusPanel;
        TClassInfo c("TAdvOfficeStatusPanel", &TCollectionItem::StaticClassInfo());
        c.Add(IntegerProperty("Width", &P::SetWidth));
        c.Add(IntegerProperty("MinWidth", &P::SetMinWidth));
        c.Add(EnumProperty("AppearanceStyle", &P::SetAppearanceStyle, AppearanceStyleNames));
        c.Add(EnumProperty("Style", &P::SetStyle, StyleNames));
        c.Add(EnumProperty("Alignment", &P::SetAlignment, AlignmentNames));
        c.Add(StringProperty("Text", &P::SetText));
        c.Add(StringProperty("DateFormat", &P::SetDateFormat));
        c.Add(StringProperty("TimeFormat", &P::SetTimeFormat));
        c.Add(ObjectProperty("Progress", &P::Progress));
        return c;
    }();
    return info;
}

TAdvOfficeStatusPanel::TAdvOfficeStatusPanel(classes::TCollection& collection)
    : TCollectionItem(collection), FProgress(std::make_unique<TStatusPanelProgress>()) {
    FProgress->OnChange = [this] { Changed(); };
}

void TAdvOfficeStatusPanel::SetWidth(int value) {
    if (ChangeField(FWidth, value)) Changed();
}

void TAdvOfficeStatusPanel::SetMinWidth(int value) {
    if (ChangeField(FMinWidth, value)) Changed();
}

void TAdvOfficeStatusPanel::SetAppearanceStyle(TPanelAppearanceStyle value) {
    if (ChangeField(FAppearanceStyle, value)) Changed();
}

void TAdvOfficeStatusPanel::SetStyle(TAdvOfficeStatusPanelStyle value) {
    if (ChangeField(FStyle, value)) Changed();
}

void TAdvOfficeStatusPanel::SetAlignment(TAlignment value) {
    if (ChangeField(FAlignment, value)) Changed();
}

void TAdvOfficeStatusPanel::SetText(const std::string& value) {
    if (ChangeField(FText, value)) Changed();
}

void TAdvOfficeStatusPanel::SetDateFormat(const std::string& value) {
    if (ChangeField(FDateFormat, value)) Changed();
}

void TAdvOfficeStatusPanel::SetTimeFormat(const std::string& value) {
    if (ChangeField(FTimeFormat, value)) Changed();
}

bool TAdvOfficeStatusPanel::ShowsText() const {
    return FStyle == TAdvOfficeStatusPanelStyle::psHTML || FStyle == TAdvOfficeStatusPanelStyle::psText;
}

// A panel made outside a status bar's panel list has no bar to repaint.
void TAdvOfficeStatusPanel::Changed() {
    if (auto* panels = dynamic_cast<TAdvOfficeStatusPanels*>(&Collection())) panels->Changed();
}

}  // namespace pack
