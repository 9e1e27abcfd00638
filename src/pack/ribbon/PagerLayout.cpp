/*
 * Answers which pager part lies under a point and where a part's rectangle is, using only the
 * rectangles a PagerLayout already holds; both methods just read the stored layout.
 */
#include "ribbon/PagerLayout.h"

namespace pack {

namespace {

bool Contains(const RECT& r, POINT p) { return PtInRect(&r, p) != FALSE; }

}  // namespace

PagerHit PagerLayout::HitTest(POINT p) const {
    // The caption buttons are tried before Caption because they lie over it; the first rectangle
    // that holds the point wins, so this order decides every overlap.
    for (const auto& [area, part] :
         {std::pair{CloseButton, PagerPart::CloseButton}, std::pair{MaximizeButton, PagerPart::MaximizeButton},
          std::pair{MinimizeButton, PagerPart::MinimizeButton}, std::pair{Caption, PagerPart::Caption},
          std::pair{HelpButton, PagerPart::HelpButton}})
        if (Contains(area, p)) return {part};
    if (Contains(TabRow, p)) {
        for (size_t i = 0; i < Tabs.size(); ++i)
            if (Contains(Tabs[i], p)) return {PagerPart::Tab, static_cast<int>(i)};
        return {PagerPart::TabRow};
    }
    if (Contains(Client, p)) return {PagerPart::Page};
    // A point outside the client area gives None, with TabIndex -1.
    return {};
}

RECT PagerLayout::AreaOf(const PagerHit& hit) const {
    switch (hit.Part) {
    case PagerPart::CloseButton: return CloseButton;
    case PagerPart::MaximizeButton: return MaximizeButton;
    case PagerPart::MinimizeButton: return MinimizeButton;
    case PagerPart::HelpButton: return HelpButton;
    case PagerPart::Tab:
        // An index outside Tabs gives an empty rectangle instead of reading past the vector;
        // Caption, TabRow and Page fall to the default and also give an empty rectangle.
        return hit.TabIndex >= 0 && hit.TabIndex < static_cast<int>(Tabs.size()) ? Tabs[hit.TabIndex] : RECT{};
    default: return {};
    }
}

}  // namespace pack
