/*
 * Registers the frame appearance's stored values. These are the face colours and gradient
 * directions of its one look, under bare names with no prefix, and the caption band's colour.
 */
#include "previewmenu/PreviewMenuFrameAppearance.h"

#include "ClassInfo.h"
#include "ValueField.h"

namespace pack {

const classes::TClassInfo& TPreviewMenuFrameAppearance::StaticClassInfo() {
    using A = TPreviewMenuFrameAppearance;
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TPreviewMenuFrameAppearance", &TAppearanceSet::StaticClassInfo());
        // Called twice on the same look with different name tables, once for the colours and once
        // for the directions.
        AddLookFields(c, &A::FLook, "", FaceColorNames);
        AddLookFields(c, &A::FLook, "", GradientDirectionNames);
        c.Add(classes::IntegerField("CaptionBackground", &A::FCaptionBackground, vcl::IdentToColor));
        return c;
    }();
    return info;
}

}  // namespace pack
