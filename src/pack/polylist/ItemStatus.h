// The status badge of a poly list item: a small filled label with a short
// text (a count, say) beside the item's caption or at the item's corner.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "Font.h"
#include "NotifyPersistent.h"
#include "core/AppearanceSet.h"
#include "graphics/GDIPFill.h"

namespace pack {

// What the badge is placed against: the end of the caption's text, or the item's top right corner.
enum class TStatusPosition { spItemText, spItemRectangle };

class TStatusAppearance : public TAppearanceSet {
public:
    DECLARE_CLASS_INFO()
    TStatusAppearance();

    TGDIPFill* Fill() const { return FFill.get(); }
    vcl::TFont* Font() const { return FFont.get(); }

private:
    std::unique_ptr<TGDIPFill> FFill;
    std::unique_ptr<vcl::TFont> FFont;
};

class TItemStatus : public classes::TNotifyPersistent {
public:
    DECLARE_CLASS_INFO()
    TItemStatus();

    const std::string& Caption() const { return FCaption; }
    // Shown while the pointer rests on a visible badge.
    const std::string& Hint() const { return FHint; }
    int OffsetLeft() const { return FOffsetLeft; }
    int OffsetTop() const { return FOffsetTop; }
    TStatusPosition Position() const { return FPosition; }
    bool Visible() const { return FVisible; }
    TStatusAppearance* Appearance() const { return FAppearance.get(); }

    // Where the badge lies. `captionEnd` is the top right corner of the
    // caption's text, `item` the item's rectangle; the offsets move it from there.
    RECT BadgeRect(HDC dc, POINT captionEnd, const RECT& item) const;
    void Draw(HDC dc, POINT captionEnd, const RECT& item) const;

private:
    std::string FCaption;
    std::string FHint;
    int FOffsetLeft = 0;
    int FOffsetTop = 0;
    TStatusPosition FPosition = TStatusPosition::spItemText;
    bool FVisible = false;
    std::unique_ptr<TStatusAppearance> FAppearance;
};

}  // namespace pack
