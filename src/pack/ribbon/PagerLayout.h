// Where the pager's parts lie: worked out once whenever the pager's size or a
// setting that moves them changes, and then read by painting, hit testing and
// repainting alike.
#pragma once

#include <windows.h>

#include <vector>

namespace pack {

// The parts of the pager that the pointer can be on.
enum class PagerPart { None, Caption, CloseButton, MaximizeButton, MinimizeButton, Tab, TabRow, HelpButton, Page };

struct PagerHit {
    PagerPart Part = PagerPart::None;
    int TabIndex = -1;
    bool operator==(const PagerHit&) const = default;
};

struct PagerLayout {
    RECT Caption{}, TabRow{}, Page{}, HelpButton{};
    RECT CloseButton{}, MaximizeButton{}, MinimizeButton{};
    // One per page, in page order; empty for a page whose tab is hidden.
    std::vector<RECT> Tabs;
    // The whole client area; what lies in it and in none of the other parts is page.
    RECT Client{};

    // The part at a point of the client area; caption buttons lie over the
    // caption area and tabs and the help button over the tab row.
    PagerHit HitTest(POINT point) const;
    // Where a part that paints a look of its own lies, or an empty rectangle.
    RECT AreaOf(const PagerHit& hit) const;
};

}  // namespace pack
