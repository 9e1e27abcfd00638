#include "statusbar/StatusPanelProgress.h"

#include "ClassInfo.h"
#include "ColorField.h"
#include "Properties.h"
#include "core/ChangeField.h"

namespace pack {

namespace {

constexpr classes::EnumName<TProgressIndication> IndicationNames[] = {
    {"piPercentage", TProgressIndication::piPercentage},
    {"piAbsolute", TProgressIndication::piAbsolute},
    {"piNone", TProgressIndication::piNone},
};

}  // namespace

const classes::TClassInfo& TStatusPanelProgress::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        using P = TStatusPanelProgress;
        static constexpr struct {
            const char* Name;
            vcl::TColor P::*Member;
        } colors[] = {
            {"BackGround", &P::FBackGround},   {"BorderColor", &P::FBorderColor},
            {"Level0Color", &P::FLevel0Color}, {"Level0ColorTo", &P::FLevel0ColorTo},
            {"Level1Color", &P::FLevel1Color}, {"Level1ColorTo", &P::FLevel1ColorTo},
            {"Level2Color", &P::FLevel2Color}, {"Level2ColorTo", &P::FLevel2ColorTo},
            {"Level3Color", &P::FLevel3Color}, {"Level3ColorTo", &P::FLevel3ColorTo},
        };
        TClassInfo c("TStatusPanelProgress", &TPersistent::StaticClassInfo());
        c.Add(EnumProperty("Indication", &P::SetIndication, IndicationNames));
        c.Add(IntegerProperty("Min", &P::SetMin));
        c.Add(IntegerProperty("Max", &P::SetMax));
        c.Add(IntegerProperty("Position", &P::SetPosition));
        c.Add(IntegerProperty("Level1Perc", &P::SetLevel1Perc));
        c.Add(IntegerProperty("Level2Perc", &P::SetLevel2Perc));
        c.Add(BooleanProperty("ShowBorder", &P::SetShowBorder));
        c.Add(BooleanProperty("Stacked", &P::SetStacked));
        for (const auto& color : colors) c.Add(vcl::ColorField(color.Name, color.Member));
        return c;
    }();
    return info;
}

void TStatusPanelProgress::SetIndication(TProgressIndication value) {
    if (ChangeField(FIndication, value)) Changed();
}

void TStatusPanelProgress::SetMin(int value) {
    if (ChangeField(FMin, value)) Changed();
}

void TStatusPanelProgress::SetMax(int value) {
    if (ChangeField(FMax, value)) Changed();
}

void TStatusPanelProgress::SetPosition(int value) {
    if (ChangeField(FPosition, value)) Changed();
}

void TStatusPanelProgress::SetLevel1Perc(int value) {
    if (ChangeField(FLevel1Perc, value)) Changed();
}

void TStatusPanelProgress::SetLevel2Perc(int value) {
    if (ChangeField(FLevel2Perc, value)) Changed();
}

void TStatusPanelProgress::SetShowBorder(bool value) {
    if (ChangeField(FShowBorder, value)) Changed();
}

void TStatusPanelProgress::SetStacked(bool value) {
    if (ChangeField(FStacked, value)) Changed();
}

void TStatusPanelProgress::Changed() {
    if (OnChange) OnChange();
}

}  // namespace pack
