/*
 * Implements the ribbon group: its stored properties, its link to a styler, the layout of its
 * caption band and option indicator, and its painting. FPointer sees window messages first and
 * works through the overridden PartAt, Pressable, HotChanged, PressedChanged and Clicked. Of these
 * parts, only the option indicator can be pressed. Linking a styler, and each StylerChanged call,
 * copies the styler's glow-button appearance to the group's glow buttons and repaints the group.
 */
#include "ribbon/AdvToolBar.h"

#include "ClassInfo.h"
#include "Properties.h"
#include "ValueField.h"
#include "core/GlowButtonStyled.h"
#include "core/Styler.h"
#include "ribbon/AdvToolBarOfficeStyler.h"
#include "ribbon/AdvToolBarPager.h"
#include "ribbon/RibbonPainter.h"

namespace pack {

namespace {

constexpr classes::EnumName<TCaptionPosition> CaptionPositionNames[] = {
    {"cpTop", TCaptionPosition::cpTop},
    {"cpBottom", TCaptionPosition::cpBottom},
};

// The stored value is the DrawText flag itself rather than an index into this table.
constexpr classes::EnumName<UINT> AlignmentNames[] = {
    {"taLeftJustify", DT_LEFT},
    {"taRightJustify", DT_RIGHT},
    {"taCenter", DT_CENTER},
};

}  // namespace

const classes::TClassInfo& TAdvToolBar::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        TClassInfo c("TAdvToolBar", &TWinControl::StaticClassInfo(), FactoryOf<TAdvToolBar>());
        using T = TAdvToolBar;
        c.Add(BooleanField("ShowCaption", &T::FShowCaption));
        c.Add(EnumField("CaptionPosition", &T::FCaptionPosition, CaptionPositionNames));
        c.Add(EnumField("CaptionAlignment", &T::FCaptionAlignment, AlignmentNames));
        c.Add(IntegerField("CaptionHeight", &T::FCaptionHeight));
        c.Add(ObjectProperty("CaptionFont", &T::CaptionFont));
        c.Add(BooleanField("AutoSize", &T::FAutoSize));
        c.Add(BooleanField("AutoPositionControls", &T::FAutoPositionControls));
        c.Add(BooleanField("AllowFloating", &T::FAllowFloating));
        c.Add(BooleanField("ShowRightHandle", &T::FShowRightHandle));
        c.Add(IntegerField("CompactImageIndex", &T::FCompactImageIndex));
        c.Add(StringField("TextAutoOptionMenu", &T::FTextAutoOptionMenu));
        c.Add(StringField("TextOptionMenu", &T::FTextOptionMenu));
        c.Add(LinkProperty("ToolBarStyler", &T::SetToolBarStyler));
        c.Add(BooleanField("ParentOptionPicture", &T::FParentOptionPicture));
        c.Add(BooleanField("ParentStyler", &T::FParentStyler));
        c.Add(IntegerField("ToolBarIndex", &T::FToolBarIndex));
        c.Add(BooleanField("ShowOptionIndicator", &T::FShowOptionIndicator));
        c.Add(EventProperty("OnOptionClick", &T::SetOnOptionClick));
        return c;
    }();
    return info;
}

// The font is owned by the group, so the handler that repaints the group on every font change
// cannot outlive it.
TAdvToolBar::TAdvToolBar(TComponent* owner) : TWinControl(owner), FCaptionFont(std::make_unique<vcl::TFont>()) {
    FCaptionFont->OnChange = [this] { Invalidate(); };
    SetBounds(0, 0, 150, 89);
}

TAdvToolBar::~TAdvToolBar() {
    Destroying();
    DestroyComponents();
    SetToolBarStyler(nullptr);
}

// This walks up through every ancestor, unlike TAdvPage::Pager, so a group that sits on a page, or
// deeper, still finds its pager.
TAdvToolBarPager* TAdvToolBar::Pager() const {
    for (vcl::TWinControl* p = Parent(); p; p = p->Parent())
        if (auto* pager = dynamic_cast<TAdvToolBarPager*>(p)) return pager;
    return nullptr;
}

void TAdvToolBar::SetToolBarStyler(TAdvToolBarOfficeStyler* styler) {
    // When LinkStyler reports no change, the group neither copies appearances nor repaints.
    if (!LinkStyler(*this, *this, FStyler, styler)) return;
    CopyButtonAppearance();
    Invalidate();
}

void TAdvToolBar::CopyButtonAppearance() {
    if (!FStyler) return;
    // Only direct controls that implement IGlowButtonStyled get the appearance; a button nested
    // inside another control on the group is not reached.
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* button = dynamic_cast<IGlowButtonStyled*>(Controls(i)))
            button->AssignGlowButtonAppearance(*FStyler->GlowButtonAppearance());
}

void TAdvToolBar::StylerChanged() {
    CopyButtonAppearance();
    Invalidate();
}

void TAdvToolBar::Notification(TComponent* component, classes::Operation operation) {
    TWinControl::Notification(component, operation);
    // A styler that is going away is dropped here without going through SetToolBarStyler, so
    // nothing is copied from it.
    if (operation == classes::Operation::Remove && component == FStyler) FStyler = nullptr;
}

RECT TAdvToolBar::CaptionRect() const {
    if (!FShowCaption) return {};
    // With the default height of 16 on a group 89 high, a bottom band covers rows 73 to 89 and a
    // top band rows 0 to 16.
    if (FCaptionPosition == TCaptionPosition::cpTop) return {0, 0, Width(), FCaptionHeight};
    return {0, Height() - FCaptionHeight, Width(), Height()};
}

// A square as high as the caption band, at its right end.
RECT TAdvToolBar::OptionIndicatorRect() const {
    // The indicator needs a caption band and no right handle; FShowRightHandle starts true, so the
    // indicator is hidden until that flag is cleared.
    if (!FShowOptionIndicator || !FShowCaption || FShowRightHandle) return {};
    const RECT band = CaptionRect();
    // For a band 150 wide and 16 high, the square runs from x 134 to x 150.
    return {band.right - (band.bottom - band.top), band.top, band.right, band.bottom};
}

void TAdvToolBar::WndProc(vcl::TMessage& message) {
    if (FPointer.Handle(message)) return;
    TWinControl::WndProc(message);
}

GroupPart TAdvToolBar::PartAt(POINT point) const {
    const RECT indicator = OptionIndicatorRect();
    // Any point off the indicator counts as Body; PartAt itself never yields None.
    return PtInRect(&indicator, point) ? GroupPart::OptionIndicator : GroupPart::Body;
}

// The whole group changes its look when the pointer comes onto it or leaves it.
void TAdvToolBar::HotChanged(const GroupPart& from, const GroupPart& to) {
    // Moving between the body and the indicator does not repaint the group; a press repaints only
    // the indicator, through PressedChanged.
    if ((from == GroupPart::None) != (to == GroupPart::None)) Invalidate();
}

// The handler may free the group: nothing follows.
void TAdvToolBar::Clicked(const GroupPart&) {
    if (FOnOptionClick) FOnOptionClick(this);
}

void TAdvToolBar::Paint(HDC dc) {
    const RibbonPainter painter(FStyler);
    RECT page = ClientRect();
    // The group lies on its page: the page's background shows around its rounded corners.
    if (TAdvToolBarPager* pager = Pager()) {
        // PageRect is in the pager's client coordinates. Subtracting the group's origin, mapped
        // into the pager, moves the page into the group's coordinates. For example, a group at y
        // 95 in the pager and a page starting at y 90 give a page starting at y -5.
        RECT area = pager->PageRect();
        POINT origin{0, 0};
        MapWindowPoints(Handle(), pager->Handle(), &origin, 1);
        OffsetRect(&area, -origin.x, -origin.y);
        page = area;
    }
    painter.PaintPage(dc, page);
    painter.PaintGroup(dc, ClientRect(), CaptionRect(), Caption(), FCaptionAlignment, Hot());
    const RECT indicator = OptionIndicatorRect();
    if (!IsRectEmpty(&indicator)) {
        // The picture comes from the pager only when ParentOptionPicture is set, and it is the
        // disabled picture while the group is disabled; otherwise the painter gets null.
        TAdvToolBarPager* pager = FParentOptionPicture ? Pager() : nullptr;
        painter.PaintOptionIndicator(
            dc, indicator, FPointer.Down(GroupPart::OptionIndicator),
            pager ? (Enabled() ? pager->OptionPicture() : pager->OptionDisabledPicture()) : nullptr);
    }
}

}  // namespace pack
