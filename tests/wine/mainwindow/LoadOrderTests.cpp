// The order in which reading the stored main form resolves its links and
// tells its components they are loaded, and when OnCreate comes: observed by
// reading the real stored form into a recording form class below TTMSForm3,
// whose published fields hold recording stand-ins that bear the pack's class
// names, so the loader makes them in place of the pack's components.
#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "ClassInfo.h"
#include "DialogProbe.h"
#include "Unit3.h"
#include "core/WinStyle.h"

namespace mainwindow {
namespace {

// What happened while the form was made, in order. The box of OnCreate's
// registry test is noted from the thread that answers it, while the form's
// thread waits in the box.
class Journal {
public:
    void Note(std::string entry) {
        std::lock_guard lock(FMutex);
        FEntries.push_back(std::move(entry));
    }
    std::vector<std::string> Entries() {
        std::lock_guard lock(FMutex);
        return FEntries;
    }
    void Clear() {
        std::lock_guard lock(FMutex);
        FEntries.clear();
    }

private:
    std::mutex FMutex;
    std::vector<std::string> FEntries;
};

Journal& TheJournal() {
    static Journal journal;
    return journal;
}

// Called after each link has been resolved, with the component whose setting it is.
std::function<void(classes::TComponent& component, const std::string& setting)> AfterLink;

// The settings of each pack class that name another component.
template <class Base>
const std::vector<std::string> LinkSettings{};
template <>
const std::vector<std::string> LinkSettings<pack::TAdvToolBarPager>{"ActivePage", "ToolBarStyler"};
template <>
const std::vector<std::string> LinkSettings<pack::TAdvToolBar>{"ToolBarStyler"};
template <>
const std::vector<std::string> LinkSettings<pack::TAdvShapeButton>{"AdvPreviewMenu", "Frame"};
template <>
const std::vector<std::string> LinkSettings<pack::TAdvOfficeStatusBar>{"Styler"};
template <>
const std::vector<std::string> LinkSettings<pack::TAdvPreviewMenu>{"Styler"};
template <>
const std::vector<std::string> LinkSettings<pack::TAdvPolyMenu>{"PictureContainer"};

// The base class's link setting, noting each resolution before it is applied.
classes::PropertyInfo RecordingLink(const classes::TClassInfo& base, const std::string& setting) {
    const classes::PropertyInfo* original = base.FindProperty(setting);
    classes::PropertyInfo recording = *original;
    recording.AssignLink = [assign = original->AssignLink, setting](classes::TObject& target,
                                                                    classes::TComponent* linked) {
        auto& component = dynamic_cast<classes::TComponent&>(target);
        TheJournal().Note(component.Name() + "." + setting + " -> " + (linked ? linked->Name() : "nil"));
        assign(target, linked);
        if (AfterLink) AfterLink(component, setting);
    };
    return recording;
}

// A component that notes its Loaded notification and its links. Its class
// information bears the original class's name, so that a stored form naming
// that class makes this one where a published field holds it.
template <class Base>
class Recording : public Base {
public:
    using Base::Base;
    static const classes::TClassInfo& StaticClassInfo() {
        static const classes::TClassInfo info = [] {
            const classes::TClassInfo& base = Base::StaticClassInfo();
            classes::TClassInfo c(base.Name(), &base, classes::FactoryOf<Recording>());
            for (const std::string& setting : LinkSettings<Base>) c.Add(RecordingLink(base, setting));
            return c;
        }();
        return info;
    }
    const classes::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    void Loaded() override {
        TheJournal().Note(this->Name() + " loaded");
        Base::Loaded();
    }
};

// The root's field of that name, holding the stand-in's class instead of the original.
template <class Root, class T>
classes::PublishedField RecordingField(const std::string& name) {
    const classes::PublishedField* field = Root::StaticClassInfo().FindField(name);
    return {field->Name, field->Assign, &Recording<T>::StaticClassInfo};
}

// The frame with its Loaded noted; its fields hold stand-ins for the frame's
// components. No stored form bears its class's name, so making it reads
// "TTMSFRAME2" alone.
class TRecordingFrame : public TTMSFrame2 {
public:
    using TTMSFrame2::TTMSFrame2;
    static const classes::TClassInfo& StaticClassInfo() {
        static const classes::TClassInfo info = [] {
            classes::TClassInfo c("TRecordingFrame", &TTMSFrame2::StaticClassInfo());
            c.Add(RecordingField<TTMSFrame2, pack::TAdvPolyMenu>("AppMenu1"));
            c.Add(RecordingField<TTMSFrame2, pack::TImageTextItem>("ImageTextItem1"));
            c.Add(RecordingField<TTMSFrame2, pack::TWedgeItem>("WedgeItem7"));
            c.Add(RecordingField<TTMSFrame2, pack::TGDIPPictureContainer>("GDIPPictureContainer1"));
            c.Add(RecordingField<TTMSFrame2, pack::TAdvPolyList>("AdvPolyList1"));
            c.Add(RecordingField<TTMSFrame2, pack::TTextItem>("TextItem1"));
            return c;
        }();
        return info;
    }
    const classes::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // What the main form's field gives for the frame class's name.
    static const classes::TClassInfo& UnderFrameClassName() {
        static const classes::TClassInfo info("TTMSFrame2", &StaticClassInfo(), classes::FactoryOf<TRecordingFrame>());
        return info;
    }

    void Loaded() override {
        TheJournal().Note(Name() + " loaded");
        TTMSFrame2::Loaded();
    }
};

// The main form class with its Loaded noted; no stored form bears its name,
// so making it reads "TTMSFORM3" alone.
class TRecordingMainForm : public TTMSForm3 {
public:
    using TTMSForm3::TTMSForm3;
    static const classes::TClassInfo& StaticClassInfo() {
        static const classes::TClassInfo info = [] {
            classes::TClassInfo c("TRecordingMainForm", &TTMSForm3::StaticClassInfo());
            c.Add(RecordingField<TTMSForm3, pack::TAdvToolBarPager>("AdvToolBarPager1"));
            c.Add(RecordingField<TTMSForm3, pack::TAdvPage>("AdvPage1"));
            c.Add(RecordingField<TTMSForm3, pack::TAdvToolBarOfficeStyler>("AdvToolBarOfficeStyler1"));
            c.Add(RecordingField<TTMSForm3, pack::TAdvToolBar>("AdvToolBar1"));
            c.Add(RecordingField<TTMSForm3, pack::TAdvPreviewMenu>("AdvPreviewMenu1"));
            c.Add(RecordingField<TTMSForm3, pack::TAdvPreviewMenuOfficeStyler>("AdvPreviewMenuOfficeStyler1"));
            c.Add(RecordingField<TTMSForm3, pack::TAdvOfficeStatusBar>("AdvOfficeStatusBar1"));
            c.Add(RecordingField<TTMSForm3, pack::TAdvOfficeStatusBarOfficeStyler>("AdvOfficeStatusBarOfficeStyler1"));
            c.Add(RecordingField<TTMSForm3, pack::TAdvQuickAccessToolBar>("AdvQuickAccessToolBar1"));
            c.Add(RecordingField<TTMSForm3, pack::TAdvShapeButton>("AdvShapeButton1"));
            c.Add(RecordingField<TTMSForm3, pack::TAdvGlowButton>("AdvGlowButton1"));
            const classes::PublishedField* frame = TTMSForm3::StaticClassInfo().FindField("TMSFrame2");
            c.Add(classes::PublishedField{frame->Name, frame->Assign, &TRecordingFrame::UnderFrameClassName});
            return c;
        }();
        return info;
    }
    const classes::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    void Loaded() override {
        TheJournal().Note(Name() + " loaded");
        TTMSForm3::Loaded();
    }
};

class LoadOrder : public ::testing::Test {
protected:
    void SetUp() override { TheJournal().Clear(); }
    void TearDown() override { AfterLink = nullptr; }

    // Makes the main form from its stored form, noting the registry box of its OnCreate.
    static void MakeRecordedForm() {
        TRecordingMainForm* form = nullptr;
        const auto box = testsupport::RunAndAnswer([&] { classes::CreateComponent<TRecordingMainForm>(nullptr, form); },
                                                   testsupport::Dismissal::ClickOk,
                                                   [](const auto&) { TheJournal().Note("OnCreate"); });
        EXPECT_TRUE(box) << "OnCreate ran no registry test";
        delete form;
    }
};

// The frame's own link while the frame is made, then the form's links in the
// order they stand in the stored form, then Loaded once for every component:
// the form first and then each component in the order its reading finished,
// children before their parents, the frame's components with the frame;
// OnCreate last.
TEST_F(LoadOrder, LinksThenLoadedThenOnCreate) {
    MakeRecordedForm();
    EXPECT_EQ(TheJournal().Entries(), (std::vector<std::string>{
                                          "AppMenu1.PictureContainer -> GDIPPictureContainer1",
                                          "AdvToolBarPager1.ActivePage -> AdvPage1",
                                          "AdvToolBarPager1.ToolBarStyler -> AdvToolBarOfficeStyler1",
                                          "AdvToolBar1.ToolBarStyler -> AdvToolBarOfficeStyler1",
                                          "AdvShapeButton1.AdvPreviewMenu -> AdvPreviewMenu1",
                                          "AdvShapeButton1.Frame -> TMSFrame2",
                                          "AdvOfficeStatusBar1.Styler -> AdvOfficeStatusBarOfficeStyler1",
                                          "AdvPreviewMenu1.Styler -> AdvPreviewMenuOfficeStyler1",
                                          "TMSForm3 loaded",
                                          "AdvGlowButton1 loaded",
                                          "AdvToolBar1 loaded",
                                          "AdvPage1 loaded",
                                          "AdvQuickAccessToolBar1 loaded",
                                          "AdvShapeButton1 loaded",
                                          "AdvToolBarPager1 loaded",
                                          "AdvOfficeStatusBar1 loaded",
                                          "TMSFrame2 loaded",
                                          "TextItem4 loaded",
                                          "TextItem5 loaded",
                                          "TextItem6 loaded",
                                          "AdvPolyList2 loaded",
                                          "TextItem7 loaded",
                                          "TextItem8 loaded",
                                          "TextItem9 loaded",
                                          "AdvPolyList3 loaded",
                                          "TextItem1 loaded",
                                          "TextItem2 loaded",
                                          "TextItem3 loaded",
                                          "AdvPolyList1 loaded",
                                          "ImageTextItem1 loaded",
                                          "ImageTextItem3 loaded",
                                          "ImageTextItem2 loaded",
                                          "ImageTextItem4 loaded",
                                          "WedgeItem7 loaded",
                                          "WedgeItem8 loaded",
                                          "WedgeItem9 loaded",
                                          "ImageTextItem5 loaded",
                                          "ImageTextItem6 loaded",
                                          "AppMenu1 loaded",
                                          "GDIPPictureContainer1 loaded",
                                          "AdvToolBarOfficeStyler1 loaded",
                                          "AdvPreviewMenu1 loaded",
                                          "AdvPreviewMenuOfficeStyler1 loaded",
                                          "AdvOfficeStatusBarOfficeStyler1 loaded",
                                          "OnCreate",
                                      }));
}

// The pager's styler link is the style push: the scenic ribbon mode goes on
// with it, and the application button has no preview menu or frame yet to
// pass the style on to.
TEST_F(LoadOrder, PagerStylerLinkFindsTheApplicationButtonWithoutMenuOrFrame) {
    struct Moment {
        bool Seen = false, Scenic = false, ScenicBefore = true, HasMenu = true, HasFrame = true;
    } moment;
    AfterLink = [&](classes::TComponent& component, const std::string& setting) {
        // The frame's own link comes first, while the frame is made.
        auto* form = dynamic_cast<TTMSForm3*>(component.Owner());
        if (!form) return;
        if (setting == "ActivePage") moment.ScenicBefore = pack::ScenicRibbon();
        if (&component != form->AdvToolBarPager1 || setting != "ToolBarStyler") return;
        moment.Seen = true;
        moment.Scenic = pack::ScenicRibbon();
        moment.HasMenu = form->AdvShapeButton1->AdvPreviewMenu() != nullptr;
        moment.HasFrame = form->AdvShapeButton1->Frame() != nullptr;
    };
    MakeRecordedForm();
    ASSERT_TRUE(moment.Seen);
    EXPECT_FALSE(moment.ScenicBefore) << "the scenic ribbon mode was on before the pager's styler link";
    EXPECT_TRUE(moment.Scenic) << "the pager's styler link left the scenic ribbon mode off";
    EXPECT_FALSE(moment.HasMenu);
    EXPECT_FALSE(moment.HasFrame);
}

}  // namespace
}  // namespace mainwindow
