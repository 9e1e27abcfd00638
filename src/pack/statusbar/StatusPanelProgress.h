// The settings of a status bar panel that shows progress: the range and
// position, what the bar's text tells, and the colours of its levels. A
// level's colour is used up to the percentage where the next level starts.
#pragma once

#include "Colors.h"
#include "NotifyPersistent.h"

namespace pack {

enum class TProgressIndication { piPercentage, piAbsolute, piNone };

class TStatusPanelProgress : public classes::TNotifyPersistent {
public:
    DECLARE_CLASS_INFO()

    TProgressIndication Indication() const { return FIndication; }
    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int Position() const { return FPosition; }
    int Level1Perc() const { return FLevel1Perc; }
    int Level2Perc() const { return FLevel2Perc; }
    bool ShowBorder() const { return FShowBorder; }
    bool Stacked() const { return FStacked; }

    vcl::TColor BackGround() const { return FBackGround; }
    vcl::TColor BorderColor() const { return FBorderColor; }
    vcl::TColor Level0Color() const { return FLevel0Color; }
    vcl::TColor Level0ColorTo() const { return FLevel0ColorTo; }
    vcl::TColor Level1Color() const { return FLevel1Color; }
    vcl::TColor Level1ColorTo() const { return FLevel1ColorTo; }
    vcl::TColor Level2Color() const { return FLevel2Color; }
    vcl::TColor Level2ColorTo() const { return FLevel2ColorTo; }
    vcl::TColor Level3Color() const { return FLevel3Color; }
    vcl::TColor Level3ColorTo() const { return FLevel3ColorTo; }

private:
    TProgressIndication FIndication = TProgressIndication::piPercentage;
    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    int FLevel1Perc = 70;
    int FLevel2Perc = 90;
    bool FShowBorder = false;
    bool FStacked = false;
    vcl::TColor FBackGround = vcl::clNone;
    vcl::TColor FBorderColor = vcl::clBlack;
    vcl::TColor FLevel0Color = vcl::clLime;
    vcl::TColor FLevel0ColorTo = 14811105;
    vcl::TColor FLevel1Color = vcl::clYellow;
    vcl::TColor FLevel1ColorTo = 13303807;
    vcl::TColor FLevel2Color = 5483007;
    vcl::TColor FLevel2ColorTo = 11064319;
    vcl::TColor FLevel3Color = vcl::clRed;
    vcl::TColor FLevel3ColorTo = 13290239;
};

}  // namespace pack
