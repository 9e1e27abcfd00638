/*
 * Tests ReadRootComponent, which applies a text form parsed by ParseTextForm to an existing
 * TTestRoot. It covers the order of creation, settings, link resolution and Loaded calls, as the
 * journal records them; the root's published fields; events bound to the root's methods; dotted
 * links; embedded roots that read their own stored form while they are constructed; every value
 * kind; collections; and errors with the cleanup they cause. Each fixture test gets the test
 * classes registered, a fresh root and an empty journal.
 */
#include "TestComponents.h"

#include "ClassRegistry.h"
#include "Exceptions.h"
#include "FormLoader.h"
#include "TextFormParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace classes::test {
namespace {

using Entries = std::vector<std::string>;

// The journal entries that contain the given text, in order.
Entries EntriesWith(std::string_view text) {
    // Matching by substring lets " -> " pick out every link resolution and " Loaded" every Loaded
    // call.
    Entries found;
    for (const std::string& entry : Journal())
        if (entry.find(text) != std::string::npos) found.push_back(entry);
    return found;
}

// Where the entry stands in the journal; fails the test when it is missing.
std::ptrdiff_t PlaceOf(const std::string& entry) {
    // Returns the first occurrence only; when the entry is missing the result is the journal's
    // length, so an ordering check after a failed lookup compares against past the end.
    const auto it = std::find(Journal().begin(), Journal().end(), entry);
    EXPECT_NE(it, Journal().end()) << "the journal lacks \"" << entry << "\"";
    return it - Journal().begin();
}

// A form whose root holds the given text: settings of its own and components.
std::string FormWith(std::string_view body) { return "object Form1: TTestRoot\n" + std::string(body) + "end\n"; }

class FormLoaderTest : public testing::Test {
protected:
    void SetUp() override { ResetJournal(); }
    void TearDown() override { ResetJournal(); }

    // Each call reads into the same root, so a second Read acts as a descendant form's settings on
    // components already there.
    void Read(std::string_view text) { ReadRootComponent(*Root, ParseTextForm(text, {})); }

    // Every published field of the root refers to the component of its name
    // or, when the root owns none, to nothing: never to a destroyed component.
    void ExpectFieldsMatchComponents() const {
        // FindComponent returns null when the root owns no component of that name, so a null field
        // passes and a field left on a destroyed component fails.
        const std::pair<const char*, TComponent*> fields[] = {
            {"Panel1", Root->Panel1},   {"Panel2", Root->Panel2},   {"Button1", Root->Button1},
            {"Linker1", Root->Linker1}, {"Linker2", Root->Linker2}, {"Linker3", Root->Linker3},
            {"Styled1", Root->Styled1}, {"Frame1", Root->Frame1},   {"Sub1", Root->Sub1},
        };
        for (const auto& [name, field] : fields) EXPECT_EQ(field, Root->FindComponent(name)) << name;
    }

    // Declared before Root, so the classes stay registered until after Root and everything it owns
    // are destroyed.
    TestClassesRegistered Registered;
    std::unique_ptr<TTestRoot> Root = std::make_unique<TTestRoot>(nullptr);
};

// Reading order

TEST_F(FormLoaderTest, ReadsRootThenComponentsDepthFirstThenLinksThenLoaded) {
    // Names are filled into the root's fields before the component's own settings.
    WhenNoted("Panel1.Caption = Top", [this] {
        // By the time Panel1's caption is set, the field is filled, names the component
        // FindComponent finds, and the parent is the root.
        EXPECT_NE(Root->Panel1, nullptr);
        EXPECT_EQ(Root->Panel1, Root->FindComponent("Panel1"));
        EXPECT_EQ(Root->Panel1->Parent(), Root.get());
    });
    // Button1 is owned by the root although it lies inside Panel1: ownership and parent are
    // separate.
    WhenNoted("Button1.Caption = OK", [this] {
        ASSERT_NE(Root->Button1, nullptr);
        EXPECT_EQ(Root->Button1->Owner(), Root.get());
        EXPECT_EQ(Root->Button1->Parent(), Root->Panel1);
    });
    Read(FormWith(R"(  Caption = 'Main'
  ActiveControl = Button1
  object Panel1: TTestPanel
    Caption = 'Top'
    OnClick = PanelClick
    object Button1: TTestPanel
      Caption = 'OK'
      OnClick = buttonclick
    end
    object Linker1: TTestLinker
      Target = Panel2
    end
  end
  object Panel2: TTestPanel
    Caption = 'Bottom'
  end
  object Frame1: TTestFrame
    Caption = 'Framed'
    Inner.Caption = 'Deep'
  end
)"));

    // Components are created unnamed, so their first entries show the class name, then get their
    // parent, settings and children in file order. TTestFrame makes its Inner panel in its own
    // constructor, before its parent is set. Links such as ActiveControl and Target resolve only
    // after the whole form, in read order. Loaded comes last: the root first, then each component
    // in the order its reading finished, which puts children before the parents that hold them.
    const Entries expected = {
        "Form1.Caption = Main",
        "(TTestPanel) created in Form1",
        "(TTestPanel) parent Form1",
        "Panel1.Caption = Top",
        "Panel1.OnClick bound",
        "(TTestPanel) created in Form1",
        "(TTestPanel) parent Panel1",
        "Button1.Caption = OK",
        "Button1.OnClick bound",
        "(TTestLinker) created in Form1",
        "(TTestLinker) parent Panel1",
        "(TTestPanel) created in Form1",
        "(TTestPanel) parent Form1",
        "Panel2.Caption = Bottom",
        "(TTestFrame) created in Form1",
        "(TTestPanel) created in (TTestFrame)",
        "(TTestFrame) parent Form1",
        "Frame1.Caption = Framed",
        "Inner.Caption = Deep",
        "Form1.ActiveControl -> Button1",
        "Linker1.Target -> Panel2",
        "Form1 ReadingFinished",
        "Form1 Loaded",
        "Button1 Loaded",
        "Linker1 Loaded",
        "Panel1 Loaded",
        "Panel2 Loaded",
        "Inner Loaded",
        "Frame1 Loaded",
    };
    EXPECT_EQ(Journal(), expected);
    EXPECT_EQ(Root->Name(), "Form1");
    EXPECT_EQ(Root->ActiveControl(), Root->Button1);
    EXPECT_EQ(Root->Linker1->Target(), Root->Panel2);
    // The journal gives Linker1 the parent Panel1, yet Controls holds only Button1, since the list
    // has TTestPanel children only.
    EXPECT_EQ(Root->Panel1->Controls(), std::vector<TTestPanel*>{Root->Button1});
    ASSERT_NE(Root->Frame1->Inner(), nullptr);
    EXPECT_EQ(Root->Frame1->Inner()->Caption(), "Deep");
    ExpectFieldsMatchComponents();
}

// A class that a published field of the root holds is made without being
// registered, and before a registered class of the same name.
TEST(FieldClassTest, TheRootsFieldClassesComeBeforeTheRegistry) {
    // A plain TEST without TestClassesRegistered, so it resets the journal itself and only the
    // impostor is in the registry.
    ResetJournal();
    const TClassInfo impostor("TTestPanel", &TComponent::StaticClassInfo(), FactoryOf<TComponent>());
    RegisterClass(impostor);
    TTestRoot root(nullptr);
    // TTESTPANEL in another case still picks the class of the Panel1 field, and Extra1, which has
    // no field, still gets TTestPanel, because field classes are matched by class name;
    // TTestLinker is never registered and is found only through the root's field.
    ReadRootComponent(root, ParseTextForm(FormWith("  object Panel1: TTESTPANEL\n  end\n  object Extra1: TTestPanel\n  "
                                                   "end\n  object Linker1: TTestLinker\n  end\n"),
                                          {}));
    // Unregistered before the assertions, so a failing ASSERT cannot leave the impostor in the
    // global registry for later tests.
    UnRegisterClass(impostor);
    ASSERT_NE(root.Panel1, nullptr);
    EXPECT_EQ(&root.FindComponent("Extra1")->ClassInfo(), &TTestPanel::StaticClassInfo());
    EXPECT_EQ(&root.Linker1->ClassInfo(), &TTestLinker::StaticClassInfo());
    ResetJournal();
}

// Every component read, nested ones too, must end with neither the Loading nor the Reading state
// flag set.
TEST_F(FormLoaderTest, LeavesNothingLoadingOrReading) {
    Read(FormWith(R"(  object Panel1: TTestPanel
    object Button1: TTestPanel
    end
  end
)"));
    for (const TComponent* c : {static_cast<TComponent*>(Root.get()), static_cast<TComponent*>(Root->Panel1),
                                static_cast<TComponent*>(Root->Button1)}) {
        EXPECT_FALSE(c->State().Contains(ComponentStateFlag::Loading)) << c->Name();
        EXPECT_FALSE(c->State().Contains(ComponentStateFlag::Reading)) << c->Name();
    }
}

// Clicking after the read shows each bound event calls the root's method with the clicked
// component as sender.
TEST_F(FormLoaderTest, EventsCallTheRootsMethodWithTheSender) {
    Read(FormWith(R"(  object Panel1: TTestPanel
    OnClick = PanelClick
    object Button1: TTestPanel
      OnClick = ButtonClick
    end
  end
)"));
    Journal().clear();
    Root->Button1->Click();
    Root->Panel1->Click();
    EXPECT_EQ(Journal(), (Entries{"Form1.ButtonClick(Button1)", "Form1.PanelClick(Panel1)"}));
}

// The callback fires when the second link resolves, and the checks there show that links later in
// the file, nested font and collection links among them, are still unset.
TEST_F(FormLoaderTest, ResolvesLinksAfterTheWholeFormInTheOrderRead) {
    // The second link resolves while the fourth and fifth are still unset.
    WhenNoted("Linker1.Target -> Linker3", [this] {
        EXPECT_EQ(Root->Linker1->Panel(), Root->Panel2);
        EXPECT_EQ(Root->Linker2->Panel(), nullptr);
        EXPECT_EQ(Root->Styled1->Font()->Link(), nullptr);
    });
    // Linker1 refers to Panel2 and Linker3 before either is read, which works only because
    // resolution waits for the end of the read.
    Read(FormWith(R"(  object Linker1: TTestLinker
    Panel = Panel2
    Target = Linker3
  end
  object Panel1: TTestPanel
    object Linker2: TTestLinker
      Target = Form1
      Panel = Panel1
    end
  end
  object Styled1: TTestStyled
    Font.Link = Linker2
    Items = <
      item
        Link = Panel1
      end>
  end
  object Linker3: TTestLinker
    Target = Styled1
  end
  object Panel2: TTestPanel
    Caption = 'Last'
  end
)"));

    const Entries links = {
        "Linker1.Panel -> Panel2",   "Linker1.Target -> Linker3",    "Linker2.Target -> Form1",
        "Linker2.Panel -> Panel1",   "Styled1.Font.Link -> Linker2", "Styled1.Items[0].Link -> Panel1",
        "Linker3.Target -> Styled1",
    };
    EXPECT_EQ(EntriesWith(" -> "), links);
    // The last component's setting comes before the first link, and the last link before
    // ReadingFinished.
    EXPECT_LT(PlaceOf("Panel2.Caption = Last"), PlaceOf(links.front()));
    EXPECT_LT(PlaceOf(links.back()), PlaceOf("Form1 ReadingFinished"));

    EXPECT_EQ(Root->Linker1->Target(), Root->Linker3);
    EXPECT_EQ(Root->Linker2->Target(), Root.get());
    EXPECT_EQ(Root->Styled1->Font()->Link(), Root->Linker2);
    EXPECT_EQ(Root->Styled1->Items()->Item(0)->Link(), Root->Panel1);
    EXPECT_EQ(Root->Linker3->Target(), Root->Styled1);
}

// In a dotted name the first part is looked up among the root's components and the second among
// that component's own; an unknown part on either side leaves the link nil without raising.
TEST_F(FormLoaderTest, DottedLinkNamesAComponentOfAComponent) {
    Read(FormWith(R"(  object Linker1: TTestLinker
    Target = Frame1.Inner
  end
  object Linker2: TTestLinker
    Target = Frame1.Nothing
  end
  object Linker3: TTestLinker
    Target = Nothing.Inner
  end
  object Frame1: TTestFrame
  end
)"));
    ASSERT_NE(Root->Frame1->Inner(), nullptr);
    EXPECT_EQ(Root->Linker1->Target(), Root->Frame1->Inner());
    EXPECT_EQ(Root->Linker2->Target(), nullptr);
    EXPECT_EQ(Root->Linker3->Target(), nullptr);

    // The inner component belongs to the frame, not to the root: its
    // destruction reaches the linker only through free notification.
    delete Root->Frame1;
    // The linker's target is cleared even though Inner was never owned by the root.
    EXPECT_EQ(Root->Linker1->Target(), nullptr);
}

// Embedded roots: a component that reads its own stored form while it is
// constructed, in the middle of the read of the form that embeds it.

// The embedded root's own stored form: a panel with a child, a link between
// its components and an event bound to the embedded root's own method.
constexpr const char* SubRootStored = R"(object SubRoot: TTestSubRoot
  Caption = 'Own'
  object Menu1: TTestPanel
    Caption = 'Menu'
    OnClick = MenuClick
    object Item1: TTestPanel
    end
  end
  object Link1: TTestLinker
    Target = Menu1
  end
end
)";

// The form embeds it inline, places and renames it, and changes two of its
// components: the settings of an embedded root's existing components.
constexpr const char* EmbeddingForm = R"(  object Panel1: TTestPanel
  end
  inline Sub1: TTestSubRoot
    Caption = 'Placed'
    inherited Menu1: TTestPanel
      Caption = 'Changed'
    end
    inherited Link1: TTestLinker
      Panel = Panel1
    end
  end
  object Linker1: TTestLinker
    Target = Sub1
  end
)";

// TTestSubRoot reads the static Stored text while it is constructed; each test sets it before
// reading, because the value outlives the test.
class EmbeddedRootTest : public FormLoaderTest {
protected:
    void SetUp() override {
        FormLoaderTest::SetUp();
        TTestSubRoot::Stored = SubRootStored;
    }
};

// The embedded read resolves its own links at its own end, inside the
// construction; the form's settings for the embedded root and its components
// come after; then every component of both reads is told once that it is
// loaded: the form, then each in the order its reading finished, the embedded
// root (read as a whole when it was made) just before its own components.
TEST_F(EmbeddedRootTest, LoadedOnceForEveryComponentAfterTheOuterSettings) {
    // The form's setting reaches a component that is still loading.
    WhenNoted("Menu1.Caption = Changed", [this] {
        // During the form's inherited setting, the embedded root and its component both still
        // carry Loading, so neither has been told it is loaded yet.
        ASSERT_NE(Root->Sub1, nullptr);
        ASSERT_NE(Root->Sub1->FindComponent("Menu1"), nullptr);
        EXPECT_TRUE(Root->Sub1->FindComponent("Menu1")->State().Contains(ComponentStateFlag::Loading));
        EXPECT_TRUE(Root->Sub1->State().Contains(ComponentStateFlag::Loading));
    });
    Read(FormWith(EmbeddingForm));

    // Until the form renames it, the embedded root journals under the name from its own stored
    // form, SubRoot; from "Sub1.Caption = Placed" on it is Sub1. Its own link Link1.Target
    // resolves before "SubRoot constructed", while the form's setting for Link1.Panel waits for
    // the form's end.
    const Entries expected = {
        "(TTestPanel) created in Form1",
        "(TTestPanel) parent Form1",
        "(TTestSubRoot) created in Form1",
        "SubRoot.Caption = Own",
        "(TTestPanel) created in SubRoot",
        "(TTestPanel) parent SubRoot",
        "Menu1.Caption = Menu",
        "Menu1.OnClick bound",
        "(TTestPanel) created in SubRoot",
        "(TTestPanel) parent Menu1",
        "(TTestLinker) created in SubRoot",
        "(TTestLinker) parent SubRoot",
        "Link1.Target -> Menu1",
        "SubRoot ReadingFinished",
        "SubRoot constructed",
        "SubRoot parent Form1",
        "Sub1.Caption = Placed",
        "Menu1.Caption = Changed",
        "(TTestLinker) created in Form1",
        "(TTestLinker) parent Form1",
        "Link1.Panel -> Panel1",
        "Linker1.Target -> Sub1",
        "Form1 ReadingFinished",
        "Form1 Loaded",
        "Panel1 Loaded",
        "Sub1 Loaded",
        "Item1 Loaded",
        "Menu1 Loaded",
        "Link1 Loaded",
        "Linker1 Loaded",
    };
    EXPECT_EQ(Journal(), expected);

    ASSERT_NE(Root->Sub1, nullptr);
    // Menu1 belongs to Sub1, not to the root, so it is looked up through Sub1.
    TComponent* menu = Root->Sub1->FindComponent("Menu1");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Owner(), Root->Sub1);
    EXPECT_EQ(Root->Sub1->Parent(), Root.get());
    EXPECT_EQ(Root->Linker1->Target(), Root->Sub1);
    for (const TComponent* c : {static_cast<TComponent*>(Root->Sub1), menu})
        EXPECT_FALSE(c->State().Contains(ComponentStateFlag::Loading) ||
                     c->State().Contains(ComponentStateFlag::Reading))
            << c->Name();
    ExpectFieldsMatchComponents();

    // The embedded root's events call its own methods.
    Journal().clear();
    // The event read from the embedded root's stored form calls a method of the embedded root, now
    // named Sub1, not a method of Form1.
    dynamic_cast<TTestPanel&>(*menu).Click();
    EXPECT_EQ(Journal(), Entries{"Sub1.MenuClick(Menu1)"});
}

// A read that fails tells no component it is loaded, not even those of an
// embedded read that had finished; an embedded read that fails fails the
// form's read, and the embedded root goes with what it had read.
struct EmbeddedFailure {
    const char* Name;
    const char* Stored;  // the embedded root's own stored form
    const char* Body;    // the form's
    const char* Message;
    // Root components after the failure: Sub1 survives when a later component fails; Panel1
    // survives when Sub1's own read fails, and Sub1 goes with it; when the form's setting inside
    // Sub1 fails, Sub1 is destroyed and none remain.
    int ComponentsLeft;
};

const EmbeddedFailure EmbeddedFailures[] = {
    {"FormFailsAfterTheEmbeddedRead", SubRootStored,
     "  inline Sub1: TTestSubRoot\n  end\n  object Linker1: TTestLinker\n    Bogus = 1\n  end\n", "Linker1.Bogus", 1},
    {"EmbeddedReadFails", "object SubRoot: TTestSubRoot\n  object Menu1: TTestPanel\n    Bogus = 1\n  end\nend\n",
     "  object Panel1: TTestPanel\n  end\n  inline Sub1: TTestSubRoot\n  end\n", "Menu1.Bogus", 1},
    {"EmbeddedSettingFails", SubRootStored,
     "  inline Sub1: TTestSubRoot\n    inherited Menu1: TTestPanel\n      Bogus = 1\n    end\n  end\n", "Menu1.Bogus",
     0},
};

class EmbeddedFailureTest : public FormLoaderTest, public testing::WithParamInterface<EmbeddedFailure> {};

// Stored is set per case before reading; each failure must reach the test as an EReadError naming
// the failing property.
TEST_P(EmbeddedFailureTest, NothingIsLoaded) {
    TTestSubRoot::Stored = GetParam().Stored;
    try {
        Read(FormWith(GetParam().Body));
        ADD_FAILURE() << "read without an error";
    } catch (const EReadError& e) {
        EXPECT_NE(e.Message().find(GetParam().Message), std::string::npos) << e.Message();
    }
    // Not even the embedded components whose own read had already finished may be told they are
    // loaded.
    EXPECT_EQ(EntriesWith(" Loaded"), Entries{});
    EXPECT_EQ(Root->ComponentCount(), GetParam().ComponentsLeft);
    ExpectFieldsMatchComponents();
}

INSTANTIATE_TEST_SUITE_P(Reads, EmbeddedFailureTest, testing::ValuesIn(EmbeddedFailures),
                         [](const auto& info) { return std::string(info.param.Name); });

// Values

struct ValueCase {
    const char* Name;
    const char* Setting;  // one setting of Styled1
    const char* Noted;    // what the setter was given
};

// Identifiers such as clTeal are looked up in the property's ident map without regard to case, and
// a plain number is accepted in their place; a doubled quote inside a string gives one quote; sets
// are reported in their element order, not as written; binary data is written as hex digit pairs;
// a link to an unknown name resolves to nil without an error.
const ValueCase ValueCases[] = {
    {"Int8", "Count = -5", "Styled1.Count = -5"},
    {"Int32", "Count = 70000", "Styled1.Count = 70000"},
    {"IntegerIdent", "Color = clTeal", "Styled1.Color = 8421376"},
    {"IntegerIdentAnyCase", "Color = CLRED", "Styled1.Color = 255"},
    {"NumberWhereIdentsAreAccepted", "Color = 12", "Styled1.Color = 12"},
    {"True", "Enabled = True", "Styled1.Enabled = true"},
    {"False", "Enabled = False", "Styled1.Enabled = false"},
    {"String", "Text = 'it''s'", "Styled1.Text = it's"},
    {"EmptyString", "Text = ''", "Styled1.Text = "},
    {"LoneCarriageReturn", "Text = #13", "Styled1.Text = \r"},
    {"WideString", "Text = 'Gr'#252'n'", "Styled1.Text = Gr\xC3\xBCn"},
    {"Enum", "Mode = mdThree", "Styled1.Mode = mdThree"},
    {"EnumAnyCase", "Mode = MDTWO", "Styled1.Mode = mdTwo"},
    {"Set", "Options = [opC, opA]", "Styled1.Options = [opA,opC]"},
    {"EmptySet", "Options = []", "Styled1.Options = []"},
    {"Float", "Ratio = 1.5", "Styled1.Ratio = 1.5"},
    {"FloatGivenAnInteger", "Ratio = 3", "Styled1.Ratio = 3"},
    {"Binary", "Data = {00FF10}", "Styled1.Data = {00 FF 10}"},
    {"EmptyBinary", "Data = {}", "Styled1.Data = {}"},
    {"NestedObject", "Font.Name = 'Arial'", "Styled1.Font.Name = Arial"},
    {"NamesInAnyCase", "font.SIZE = 9", "Styled1.Font.Size = 9"},
    {"LinkToNil", "Font.Link = nil", "Styled1.Font.Link -> nil"},
    {"LinkToUnknownName", "Font.Link = Nobody", "Styled1.Font.Link -> nil"},
    {"LinkToTheRoot", "Font.Link = Form1", "Styled1.Font.Link -> Form1"},
    {"LinkAnyCase", "Font.Link = STYLED1", "Styled1.Font.Link -> Styled1"},
};

class FormValueLoadTest : public FormLoaderTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(FormValueLoadTest, SetterGetsTheStoredValue) {
    // The body holds one Styled1 with just the case's setting, so exactly one Styled1 entry is
    // expected.
    Read(FormWith("  object Styled1: TTestStyled\n    " + std::string(GetParam().Setting) + "\n  end\n"));
    EXPECT_EQ(EntriesWith("Styled1."), Entries{GetParam().Noted});
}

INSTANTIATE_TEST_SUITE_P(Kinds, FormValueLoadTest, testing::ValuesIn(ValueCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Items are created and filled in order; a later read with inherited replaces the whole list, so
// the new single item has Value back at 0, and "<>" empties it.
TEST_F(FormLoaderTest, CollectionItemsAreCreatedFilledAndReplacedOnTheNextRead) {
    Read(FormWith(R"(  object Styled1: TTestStyled
    Items = <
      item
        Caption = 'a'
        Value = 1
      end
      item
        Caption = 'b'
      end>
  end
)"));
    EXPECT_EQ(EntriesWith(".Items["),
              (Entries{"Styled1.Items[0].Caption = a", "Styled1.Items[0].Value = 1", "Styled1.Items[1].Caption = b"}));
    TTestItems& items = *Root->Styled1->Items();
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items.Item(0)->Caption(), "a");
    EXPECT_EQ(items.Item(0)->Value(), 1);
    EXPECT_EQ(items.Item(1)->Caption(), "b");

    // A descendant form's setting replaces the items instead of adding to them.
    Read(FormWith(R"(  inherited Styled1: TTestStyled
    Items = <
      item
        Caption = 'c'
      end>
  end
)"));
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Item(0)->Caption(), "c");
    EXPECT_EQ(items.Item(0)->Value(), 0);

    Read(FormWith("  inherited Styled1: TTestStyled\n    Items = <>\n  end\n"));
    EXPECT_EQ(items.Count(), 0);
}

// A second Items setting on the same object replaces the first items before links resolve; the
// pending link of the discarded item must be dropped, so no link entry appears at all.
TEST_F(FormLoaderTest, ReplacedCollectionItemsDropTheirPendingLinks) {
    // The first items are gone before links resolve: their link must not be
    // resolved into them (ASan reports it if it is).
    Read(FormWith(R"(  object Styled1: TTestStyled
    Items = <
      item
        Link = Panel1
      end>
    Items = <
      item
        Caption = 'again'
      end>
  end
  object Panel1: TTestPanel
  end
)"));
    TTestItems& items = *Root->Styled1->Items();
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Item(0)->Caption(), "again");
    EXPECT_EQ(items.Item(0)->Link(), nullptr);
    EXPECT_EQ(EntriesWith(" -> "), Entries{});
}

// Errors

struct ErrorCase {
    const char* Name;
    const char* Body;       // the root's settings and components
    const char* ClassName;  // of the exception raised
    const char* Message;
    // False when Message only has to appear somewhere in the exception's text.
    bool WholeMessage;   // or only some text in it
    int ComponentsLeft;  // the root keeps only what was read completely
};

// One component is left only where a component before the failure was read completely:
// UnknownClassAfterAComponent and NameTakenInOtherCase keep Panel1, and
// LinkToComponentOfWrongClass keeps Linker1, because its error comes at link resolution, after the
// component's own read. Everywhere else the component being read is destroyed.
const ErrorCase ErrorCases[] = {
    {"UnknownClass", "  object Nope1: TNope\n  end\n", "EClassNotFound", "Class TNope not found", true, 0},
    {"UnknownClassAfterAComponent", "  object Panel1: TTestPanel\n  end\n  object Nope1: TNope\n  end\n",
     "EClassNotFound", "Class TNope not found", true, 1},
    {"UnknownProperty", "  object Panel1: TTestPanel\n    Bogus = 1\n  end\n", "EReadError", "Panel1.Bogus", false, 0},
    {"UnknownRootProperty", "  Bogus = 1\n", "EReadError", "Form1.Bogus", false, 0},
    {"UnknownNestedProperty", "  object Styled1: TTestStyled\n    Font.Bogus = 1\n  end\n", "EReadError",
     "Styled1.Font.Bogus", false, 0},
    {"UnknownNestedObject", "  object Styled1: TTestStyled\n    Brush.Color = 1\n  end\n", "EReadError",
     "Styled1.Brush.Color", false, 0},
    {"UnknownItemProperty",
     "  object Styled1: TTestStyled\n    Items = <\n      item\n        Bogus = 1\n      end>\n  end\n", "EReadError",
     "Styled1.Items", false, 0},
    {"NumberForString", "  object Panel1: TTestPanel\n    Caption = 5\n  end\n", "EReadError",
     "Error reading Panel1.Caption: Invalid property value", true, 0},
    {"StringForInteger", "  object Styled1: TTestStyled\n    Count = '5'\n  end\n", "EReadError",
     "Error reading Styled1.Count: Invalid property value", true, 0},
    {"IdentWithoutIdentMap", "  object Styled1: TTestStyled\n    Count = clRed\n  end\n", "EReadError",
     "Error reading Styled1.Count: Invalid property value", true, 0},
    {"IdentNotInTheMap", "  object Styled1: TTestStyled\n    Color = clPurple\n  end\n", "EReadError",
     "Error reading Styled1.Color: Invalid property value", true, 0},
    {"NumberForBoolean", "  object Styled1: TTestStyled\n    Enabled = 1\n  end\n", "EReadError",
     "Error reading Styled1.Enabled: Invalid property value", true, 0},
    {"UnknownEnumName", "  object Styled1: TTestStyled\n    Mode = mdFour\n  end\n", "EReadError",
     "Error reading Styled1.Mode: Invalid property value", true, 0},
    {"StringForEnum", "  object Styled1: TTestStyled\n    Mode = 'mdOne'\n  end\n", "EReadError",
     "Error reading Styled1.Mode: Invalid property value", true, 0},
    {"UnknownSetElement", "  object Styled1: TTestStyled\n    Options = [opA, opZ]\n  end\n", "EReadError",
     "Error reading Styled1.Options: Invalid property value", true, 0},
    {"IdentForSet", "  object Styled1: TTestStyled\n    Options = opA\n  end\n", "EReadError",
     "Error reading Styled1.Options: Invalid property value", true, 0},
    {"StringForBinary", "  object Styled1: TTestStyled\n    Data = '00'\n  end\n", "EReadError",
     "Error reading Styled1.Data: Invalid property value", true, 0},
    {"StringForFloat", "  object Styled1: TTestStyled\n    Ratio = '1.5'\n  end\n", "EReadError",
     "Error reading Styled1.Ratio: Invalid property value", true, 0},
    {"ValueForNestedObject", "  object Styled1: TTestStyled\n    Font = 5\n  end\n", "EReadError",
     "Error reading Styled1.Font: Invalid property value", true, 0},
    {"ValueForCollection", "  object Styled1: TTestStyled\n    Items = 5\n  end\n", "EReadError",
     "Error reading Styled1.Items: Invalid property value", true, 0},
    {"StringForLink", "  object Linker1: TTestLinker\n    Target = 'Linker1'\n  end\n", "EReadError",
     "Error reading Linker1.Target: Invalid property value", true, 0},
    {"LinkToComponentOfWrongClass", "  object Linker1: TTestLinker\n    Panel = Linker1\n  end\n", "EReadError",
     "Error reading Linker1.Panel: Invalid property value", true, 1},
    {"EventNamingNoPublishedMethod", "  object Panel1: TTestPanel\n    OnClick = Panel1Click\n  end\n", "EReadError",
     "Error reading Panel1.OnClick: Invalid property value", true, 0},
    {"EventNamingMethodOfOtherSignature", "  object Panel1: TTestPanel\n    OnClick = CountChanged\n  end\n",
     "EReadError", "Error reading Panel1.OnClick: Invalid property value", true, 0},
    {"StringForEvent", "  object Panel1: TTestPanel\n    OnClick = 'PanelClick'\n  end\n", "EReadError",
     "Error reading Panel1.OnClick: Invalid property value", true, 0},
    {"InheritedWithoutAncestor", "  inherited Ghost: TTestPanel\n  end\n", "EReadError", "Ghost", false, 0},
    {"NameTakenInOtherCase", "  object Panel1: TTestPanel\n  end\n  object PANEL1: TTestPanel\n  end\n",
     "EComponentError", "PANEL1", false, 1},
};

class FormErrorLoadTest : public FormLoaderTest, public testing::WithParamInterface<ErrorCase> {};

// Catches the framework's base Exception and compares the name from ClassName(), so one test
// covers every error class.
TEST_P(FormErrorLoadTest, RaisesAndDestroysTheHalfBuiltComponent) {
    const ErrorCase& c = GetParam();
    try {
        Read(FormWith(c.Body));
        ADD_FAILURE() << "read without an error";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.ClassName(), c.ClassName);
        if (c.WholeMessage)
            EXPECT_EQ(e.Message(), c.Message);
        else
            EXPECT_NE(e.Message().find(c.Message), std::string::npos) << e.Message();
    }
    // Whatever is left must still match the root's fields, and no link resolves, not even links
    // from components that were read completely.
    EXPECT_EQ(Root->ComponentCount(), c.ComponentsLeft);
    ExpectFieldsMatchComponents();
    // A failed read resolves no link.
    EXPECT_EQ(EntriesWith(" -> "), Entries{});
}

INSTANTIATE_TEST_SUITE_P(Errors, FormErrorLoadTest, testing::ValuesIn(ErrorCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Linker1 fails mid-read, so it and Panel1, which was still unfinished around it, are destroyed,
// in that order, while the finished Button1 stays.
TEST_F(FormLoaderTest, ErrorInAChildDestroysItAndItsUnfinishedParent) {
    try {
        Read(FormWith(R"(  object Panel1: TTestPanel
    Caption = 'p'
    object Button1: TTestPanel
      Caption = 'b'
    end
    object Linker1: TTestLinker
      Target = Button1
      Bogus = 1
    end
  end
)"));
        ADD_FAILURE() << "read without an error";
    } catch (const EReadError& e) {
        EXPECT_NE(e.Message().find("Linker1.Bogus"), std::string::npos) << e.Message();
    }
    const Entries destroyed = EntriesWith(" destroyed");
    EXPECT_EQ(destroyed, (Entries{"Linker1 destroyed", "Panel1 destroyed"}));
    // Button1 was read completely; it stays with its owner, the root.
    EXPECT_EQ(Root->ComponentCount(), 1);
    ExpectFieldsMatchComponents();
    EXPECT_EQ(EntriesWith(" -> "), Entries{});
    EXPECT_EQ(EntriesWith(" Loaded"), Entries{});
}

TEST_F(FormLoaderTest, FailedReadLeavesNoLinkForTheNextRead) {
    // Linker1 is read completely and survives the failure, but its pending link must not carry
    // over into the next read.
    EXPECT_THROW(Read(FormWith(R"(  object Linker1: TTestLinker
    Target = Form1
  end
  object Linker2: TTestLinker
    Target = Form1
    Bogus = 1
  end
)")),
                 EReadError);
    Journal().clear();
    // The inherited read finds the surviving Linker1; the only link resolved is the one it sets,
    // and Target never got the root.
    Read(FormWith("  inherited Linker1: TTestLinker\n    Panel = nil\n  end\n"));
    EXPECT_EQ(EntriesWith(" -> "), Entries{"Linker1.Panel -> nil"});
    EXPECT_EQ(Root->Linker1->Target(), nullptr);
}

}  // namespace
}  // namespace classes::test
