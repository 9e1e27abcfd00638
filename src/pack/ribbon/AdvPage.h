// A page of the ribbon pager: the area under the tab row that holds the
// page's groups. Its caption is the label of its tab.
#pragma once

#include "WinControl.h"

namespace pack {

class TAdvToolBarPager;

class TAdvPage : public vcl::TWinControl {
public:
    DECLARE_CLASS_INFO()
    explicit TAdvPage(TComponent* owner);
    ~TAdvPage() override;
    // A page placed on a pager becomes one of its pages.
    void SetParent(vcl::TWinControl* parent) override;

    TAdvToolBarPager* Pager() const;
    int ImageIndex() const { return FImageIndex; }
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool value);
    bool TabEnabled() const { return FTabEnabled; }

protected:
    void Paint(HDC dc) override;
    void TextChanged() override;

private:
    int FImageIndex = -1;
    bool FTabVisible = true;
    bool FTabEnabled = true;
};

}  // namespace pack
