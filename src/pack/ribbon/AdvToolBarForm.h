// The ribbon form: a form whose ribbon pager stands in for the title bar.
// Where desktop composition is in use the window keeps its system frame, its
// client area reaches up over the caption bar and the glass of the frame
// reaches down into the ribbon's caption area, where the system's caption
// buttons serve; elsewhere the window has no system caption at all, and the
// pager draws the caption and its buttons.
#pragma once

#include "Form.h"

namespace pack {

class TAdvToolBarForm : public vcl::TForm {
public:
    DECLARE_CLASS_INFO()
    using TForm::TForm;

    void Construct() override;
    // Whether the window keeps the system frame with glass in the caption area.
    bool UsesGlass() const { return FUsesGlass; }
    // How the form learns whether composition is in use; tests put their own answer in place.
    static bool (*CompositionEnabled)();

    void Loaded() override;

protected:
    void CreateParams(vcl::TCreateParams& params) override;
    void HandleCreated() override;
    void WndProc(vcl::TMessage& message) override;
    SIZE WindowSizeForClient(int clientWidth, int clientHeight) override;

private:
    void OnNcCalcSize(vcl::TMessage& message);
    void OnNcHitTest(vcl::TMessage& message);
    // What a point of the client area is, in the caption rows on the glass.
    LRESULT GlassCaptionHit(POINT clientPoint);

    bool FUsesGlass = false;
};

}  // namespace pack
