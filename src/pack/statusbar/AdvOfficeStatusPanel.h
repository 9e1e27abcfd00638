// One panel of an Office status bar: a strip of the bar at its own width,
// drawn with the styler's light or dark panel look. Panels of the text styles
// show their Text, HTML ones as plain text; the date, time and progress styles
// keep their settings, but the bar draws no date, time or progress bar in them.
#pragma once

#include <memory>
#include <string>

#include "Collection.h"
#include "statusbar/StatusPanelProgress.h"

namespace pack {

enum class TPanelAppearanceStyle { psLight, psDark };
enum class TAdvOfficeStatusPanelStyle { psHTML, psText, psDate, psTime, psProgress };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

class TAdvOfficeStatusPanel : public classes::TCollectionItem {
public:
    DECLARE_CLASS_INFO()
    explicit TAdvOfficeStatusPanel(classes::TCollection& collection);

    int Width() const { return FWidth; }
    int MinWidth() const { return FMinWidth; }
    TPanelAppearanceStyle AppearanceStyle() const { return FAppearanceStyle; }
    TAdvOfficeStatusPanelStyle Style() const { return FStyle; }
    TAlignment Alignment() const { return FAlignment; }
    const std::string& Text() const { return FText; }
    const std::string& DateFormat() const { return FDateFormat; }
    const std::string& TimeFormat() const { return FTimeFormat; }
    TStatusPanelProgress* Progress() const { return FProgress.get(); }

    // Whether the panel's style is one that shows its Text.
    bool ShowsText() const;
    // A value changed: the status bar that holds the panel shows it.
    void Changed();

private:
    int FWidth = 50;
    int FMinWidth = 20;
    TPanelAppearanceStyle FAppearanceStyle = TPanelAppearanceStyle::psLight;
    TAdvOfficeStatusPanelStyle FStyle = TAdvOfficeStatusPanelStyle::psHTML;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    std::string FText;
    std::string FDateFormat;
    std::string FTimeFormat;
    std::unique_ptr<TStatusPanelProgress> FProgress;
};

}  // namespace pack
