// How the ribbon's parts are drawn from a ribbon styler's values: the pager's
// caption area, tab row, tabs, help and caption buttons and page, and the
// groups with their caption band and option indicator. Without a linked
// styler the parts draw in the pack's own Office 2010 blue look.
#pragma once

#include <windows.h>

#include <string>

#include "Font.h"

namespace vcl {
class TPicture;
}

namespace pack {

class TAdvToolBarOfficeStyler;
enum class TCaptionButton;

class RibbonPainter {
public:
    explicit RibbonPainter(const TAdvToolBarOfficeStyler* styler);

    const vcl::TFont& TabFont() const;
    void PaintCaption(HDC dc, const RECT& area, const std::string& text) const;
    void PaintTabRow(HDC dc, const RECT& area) const;
    void PaintTab(HDC dc, const RECT& area, const std::string& text, bool selected, bool hot) const;
    void PaintHelpButton(HDC dc, const RECT& area, bool hot) const;
    void PaintCaptionButton(HDC dc, const RECT& area, TCaptionButton button, bool maximized, bool hot,
                            bool pressed) const;
    // The quick access toolbar's body in the caption area.
    void PaintQuickAccessToolBar(HDC dc, const RECT& area) const;
    void PaintPage(HDC dc, const RECT& area) const;
    // A hot group, the pointer over it, takes the styler's hot colours.
    void PaintGroup(HDC dc, const RECT& client, const RECT& captionBand, const std::string& caption, UINT alignment,
                    bool hot) const;
    void PaintOptionIndicator(HDC dc, const RECT& area, bool pressed, const vcl::TPicture* glyph) const;

private:
    const TAdvToolBarOfficeStyler& FStyler;
};

}  // namespace pack
