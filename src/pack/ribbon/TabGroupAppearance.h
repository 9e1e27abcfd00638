// Pages that belong to a tab group: the group's own colours behind its tabs,
// and the caption, page, tab and group looks used on its pages in place of
// the styler's general ones.
#pragma once

#include <memory>

#include "Colors.h"
#include "core/AppearanceSet.h"
#include "core/StateLook.h"
#include "ribbon/CaptionAppearance.h"
#include "ribbon/PageAppearance.h"
#include "ribbon/TabAppearance.h"
#include "ribbon/ToolBarAppearance.h"

namespace pack {

class TTabGroupAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    TTabGroupAppearance();

    // The group's own gradients, border and text colour behind its tabs.
    const TStateLook& Look() const { return FLook; }
    vcl::TFont* Font() const { return FFont.get(); }
    TCaptionAppearance* CaptionAppearance() const { return FCaptionAppearance.get(); }
    TPageAppearance* PageAppearance() const { return FPageAppearance.get(); }
    TTabAppearance* TabAppearance() const { return FTabAppearance.get(); }
    TToolBarAppearance* ToolBarAppearance() const { return FToolBarAppearance.get(); }

private:
    TStateLook FLook{.TextColor = vcl::clWhite};
    std::unique_ptr<vcl::TFont> FFont;
    std::unique_ptr<TCaptionAppearance> FCaptionAppearance;
    std::unique_ptr<TPageAppearance> FPageAppearance;
    std::unique_ptr<TTabAppearance> FTabAppearance;
    std::unique_ptr<TToolBarAppearance> FToolBarAppearance;
};

}  // namespace pack
