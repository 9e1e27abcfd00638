/*
 * Registers a progress panel's settings by name. The indication, range, level percentages and
 * flags are plain fields, and the ten colours come from a single table.
 */
#include "statusbar/StatusPanelProgress.h"

#include "ClassInfo.h"
#include "Properties.h"
#include "ValueField.h"

namespace pack {

namespace {

// The stored identifier for each indication, as EnumField matches them.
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
        // Each row pairs a stored name with its member pointer, so a further colour needs one row
        // here rather than its own Add call.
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
        TClassInfo c("TStatusPanelProgress", &TNotifyPersistent::StaticClassInfo());
        c.Add(EnumField("Indication", &P::FIndication, IndicationNames));
        c.Add(IntegerField("Min", &P::FMin));
        c.Add(IntegerField("Max", &P::FMax));
        c.Add(IntegerField("Position", &P::FPosition));
        c.Add(IntegerField("Level1Perc", &P::FLevel1Perc));
        c.Add(IntegerField("Level2Perc", &P::FLevel2Perc));
        c.Add(BooleanField("ShowBorder", &P::FShowBorder));
        c.Add(BooleanField("Stacked", &P::FStacked));
        // Colours are stored as integers. Passing IdentToColor lets a name from the colour table,
        // such as clRed, stand for the number.
        for (const auto& color : colors) c.Add(IntegerField(color.Name, color.Member, vcl::IdentToColor));
        return c;
    }();
    return info;
}

}  // namespace pack
