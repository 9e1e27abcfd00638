// Frames: a frame class reads its own stored form while it is made, also when
// a form's stored form embeds it; the form's settings for the frame and its
// components come after that, and every component hears once, at the end of
// the form's read, that it is loaded. The stored forms are compiled from
// forms/*.dfm and carried as resources, as the program carries its own.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClassInfo.h"
#include "Component.h"
#include "Exceptions.h"
#include "Form.h"
#include "Frame.h"
#include "Properties.h"

#include "ClassRegistry.h"

namespace {

// Who was told of the end of loading, in order, with what it then had.
std::vector<std::string>& LoadedJournal() {
    static std::vector<std::string> journal;
    return journal;
}

// A control that notes its Loaded and the caption it has then.
class TLoadProbe : public vcl::TWinControl {
public:
    DECLARE_CLASS_INFO()
    using TWinControl::TWinControl;
    void Loaded() override {
        TWinControl::Loaded();
        LoadedJournal().push_back(Name() + " loaded with caption " + Caption());
    }
};

const classes::TClassInfo& TLoadProbe::StaticClassInfo() {
    static const classes::TClassInfo info("TLoadProbe", &TWinControl::StaticClassInfo(),
                                          classes::FactoryOf<TLoadProbe>());
    return info;
}

// Its stored form (TestFrame.dfm) gives it 0, 0, 200 x 100 and Panel1
// captioned "Own". It notes what its own construction left, before anyone
// else could change it.
class TTestFrame : public vcl::TFrame {
public:
    DECLARE_CLASS_INFO()
    using TFrame::TFrame;
    TLoadProbe* Panel1 = nullptr;

    void Construct() override {
        TFrame::Construct();
        CaptionWhenConstructed = Panel1 ? Panel1->Caption() : "no Panel1";
        WidthWhenConstructed = Width();
        PlacedWhenConstructed = Parent() != nullptr;
    }
    void Loaded() override {
        TFrame::Loaded();
        LoadedJournal().push_back(Name() + " loaded at " + std::to_string(Left()) + ", " + std::to_string(Top()) +
                                  (Visible() ? ", visible" : ", hidden"));
    }

    std::string CaptionWhenConstructed;
    int WidthWhenConstructed = 0;
    bool PlacedWhenConstructed = true;
};

const classes::TClassInfo& TTestFrame::StaticClassInfo() {
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TTestFrame", &TFrame::StaticClassInfo(), classes::FactoryOf<TTestFrame>());
        c.Add(classes::Field("Panel1", &TTestFrame::Panel1));
        return c;
    }();
    return info;
}

// No stored form bears its name.
class TMissingFrame : public vcl::TFrame {
public:
    DECLARE_CLASS_INFO()
    using TFrame::TFrame;
};

const classes::TClassInfo& TMissingFrame::StaticClassInfo() {
    static const classes::TClassInfo info("TMissingFrame", &TFrame::StaticClassInfo(),
                                          classes::FactoryOf<TMissingFrame>());
    return info;
}

// Embeds TestFrame1 at 48, 176, 300 x 120, hidden, with Panel1's caption
// changed to "Changed" and the designer's record of the frame's place.
class TFrameHostForm : public vcl::TForm {
public:
    DECLARE_CLASS_INFO()
    using TForm::TForm;
    TTestFrame* TestFrame1 = nullptr;
    void Loaded() override {
        TForm::Loaded();
        LoadedJournal().push_back(Name() + " loaded");
    }
};

const classes::TClassInfo& TFrameHostForm::StaticClassInfo() {
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TFrameHostForm", &TForm::StaticClassInfo(), classes::FactoryOf<TFrameHostForm>());
        c.Add(classes::Field("TestFrame1", &TFrameHostForm::TestFrame1));
        return c;
    }();
    return info;
}

// Embeds a TMissingFrame.
class TMissingFrameHostForm : public vcl::TForm {
public:
    DECLARE_CLASS_INFO()
    using TForm::TForm;
};

const classes::TClassInfo& TMissingFrameHostForm::StaticClassInfo() {
    static const classes::TClassInfo info("TMissingFrameHostForm", &TForm::StaticClassInfo(),
                                          classes::FactoryOf<TMissingFrameHostForm>());
    return info;
}

class Frames : public ::testing::Test {
protected:
    void SetUp() override {
        LoadedJournal().clear();
        for (const classes::TClassInfo* info : Classes) classes::RegisterClass(*info);
    }
    void TearDown() override {
        for (const classes::TClassInfo* info : Classes) classes::UnRegisterClass(*info);
    }

private:
    const classes::TClassInfo* Classes[3] = {&TLoadProbe::StaticClassInfo(), &TTestFrame::StaticClassInfo(),
                                             &TMissingFrame::StaticClassInfo()};
};

TEST_F(Frames, MadeAloneReadsItsOwnStoredForm) {
    std::unique_ptr<TTestFrame> frame(classes::CreateComponent<TTestFrame>(nullptr));
    ASSERT_NE(frame->Panel1, nullptr);
    EXPECT_EQ(frame->Panel1->Caption(), "Own");
    EXPECT_EQ(frame->Panel1->Parent(), frame.get());
    EXPECT_EQ(frame->Panel1->Owner(), frame.get());
    EXPECT_EQ(frame->Width(), 200);
    EXPECT_EQ(LoadedJournal(),
              (std::vector<std::string>{"TestFrame loaded at 0, 0, visible", "Panel1 loaded with caption Own"}));
}

TEST_F(Frames, EmbeddedIsReadInItsConstructionThenPlacedAndChangedThenLoadedOnce) {
    std::unique_ptr<TFrameHostForm> form(classes::CreateComponent<TFrameHostForm>(nullptr));
    TTestFrame* frame = form->TestFrame1;
    ASSERT_NE(frame, nullptr);

    // Its construction read its own stored form, before the form placed it.
    EXPECT_EQ(frame->CaptionWhenConstructed, "Own");
    EXPECT_EQ(frame->WidthWhenConstructed, 200);
    EXPECT_FALSE(frame->PlacedWhenConstructed);

    // Then the form's settings: its place, hidden, and the change of its panel.
    EXPECT_EQ(frame->Owner(), form.get());
    EXPECT_EQ(frame->Parent(), form.get());
    EXPECT_EQ(frame->Name(), "TestFrame1");
    const RECT bounds = frame->BoundsRect();
    EXPECT_EQ(bounds.left, 48);
    EXPECT_EQ(bounds.top, 176);
    EXPECT_EQ(bounds.right, 348);
    EXPECT_EQ(bounds.bottom, 296);
    EXPECT_FALSE(frame->Visible());
    EXPECT_EQ(frame->TabOrder(), 0);
    ASSERT_NE(frame->Panel1, nullptr);
    EXPECT_EQ(frame->Panel1->Caption(), "Changed");
    EXPECT_EQ(frame->Panel1->Owner(), frame);

    // Loaded came once to each, after all of that: the form first, then the
    // frame with its own components.
    EXPECT_EQ(LoadedJournal(), (std::vector<std::string>{"FrameHostForm loaded", "TestFrame1 loaded at 48, 176, hidden",
                                                         "Panel1 loaded with caption Changed"}));
}

TEST_F(Frames, WithoutAStoredFormIsNotMadeAndTheErrorNamesItsClass) {
    TMissingFrame* frame = nullptr;
    try {
        classes::CreateComponent<TMissingFrame>(nullptr, frame);
        FAIL() << "a frame without a stored form was made";
    } catch (const classes::EResNotFound& e) {
        EXPECT_EQ(e.Message(), "Resource TMissingFrame not found");
    }
    EXPECT_EQ(frame, nullptr);
}

TEST_F(Frames, EmbeddedWithoutAStoredFormFailsTheFormsConstruction) {
    try {
        std::unique_ptr<TMissingFrameHostForm> form(classes::CreateComponent<TMissingFrameHostForm>(nullptr));
        FAIL() << "a form embedding a frame without a stored form was made";
    } catch (const classes::EResNotFound& e) {
        EXPECT_EQ(e.Message(), "Resource TMissingFrame not found");
    }
    EXPECT_EQ(LoadedJournal(), std::vector<std::string>{});
}

// A plain frame has no stored form and needs none.
TEST_F(Frames, PlainFrameIsMadeWithoutAStoredForm) {
    std::unique_ptr<vcl::TFrame> frame(classes::CreateComponent<vcl::TFrame>(nullptr));
    EXPECT_EQ(frame->ControlCount(), 0);
}

}  // namespace
