/*
 * Registers the page's stored properties and keeps its pager informed. A page reports itself to
 * its pager when it is added, removed or destroyed. It reports a tab change when its visibility or
 * caption changes, and it lets the pager paint its background. Every call goes through Pager(),
 * which is null unless the direct parent is a pager.
 */
#include "ribbon/AdvPage.h"

#include "ClassInfo.h"
#include "Properties.h"
#include "ValueField.h"
#include "ribbon/AdvToolBarPager.h"

namespace pack {

const classes::TClassInfo& TAdvPage::StaticClassInfo() {
    using namespace classes;
    static const TClassInfo info = [] {
        TClassInfo c("TAdvPage", &TWinControl::StaticClassInfo(), FactoryOf<TAdvPage>());
        c.Add(IntegerField("ImageIndex", &TAdvPage::FImageIndex));
        c.Add(BooleanProperty("TabVisible", &TAdvPage::SetTabVisible));
        c.Add(BooleanField("TabEnabled", &TAdvPage::FTabEnabled));
        return c;
    }();
    return info;
}

TAdvPage::TAdvPage(TComponent* owner) : TWinControl(owner) {}

TAdvPage::~TAdvPage() {
    if (TAdvToolBarPager* pager = Pager()) pager->PageRemoved(this);
}

// The old pager hears of the removal before the parent changes, and the new one hears of the
// addition after it, so a move from one pager to another gives each pager its own notice.
void TAdvPage::SetParent(vcl::TWinControl* parent) {
    if (TAdvToolBarPager* pager = Pager()) pager->PageRemoved(this);
    TWinControl::SetParent(parent);
    if (TAdvToolBarPager* pager = Pager()) pager->PageAdded(this);
}

// Only the direct parent counts: a page inside some other control on a pager has no pager.
TAdvToolBarPager* TAdvPage::Pager() const { return dynamic_cast<TAdvToolBarPager*>(Parent()); }

void TAdvPage::SetTabVisible(bool value) {
    FTabVisible = value;
    if (TAdvToolBarPager* pager = Pager()) pager->PageTabChanged();
}

// The tab shows the caption.
void TAdvPage::TextChanged() {
    TWinControl::TextChanged();
    if (TAdvToolBarPager* pager = Pager()) pager->PageTabChanged();
}

void TAdvPage::Paint(HDC dc) {
    if (TAdvToolBarPager* pager = Pager())
        pager->PaintPageBackground(dc, ClientRect());
    else
        TWinControl::Paint(dc);
}

}  // namespace pack
