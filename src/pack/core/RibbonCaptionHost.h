// What a control on the ribbon needs to know of the caption area above the
// tab row: the ribbon pager answers it, and the application button places
// itself below that area. Kept apart from the pager so the button does not
// depend on the pager's class.
#pragma once

namespace pack {

// The caption area's height unless the pager's settings say otherwise; the
// glass of a ribbon form's system frame reaches this far into the window.
inline constexpr int DefaultRibbonCaptionHeight = 27;

class RibbonCaptionHost {
public:
    virtual bool CaptionVisible() const = 0;
    // The caption area's height in pixels; asked only while the area is shown.
    virtual int CaptionHeight() const = 0;
    // Whether the caption area lies on the glass of the window's system frame.
    virtual bool OnGlass() const = 0;

protected:
    ~RibbonCaptionHost() = default;
};

}  // namespace pack
