/*
 * Tests the component framework by driving test components and reading the journal they write
 * into: owners and the order they destroy what they own, names and the owner's published fields
 * that follow them, removal notices inside an owner and through free notification across owners,
 * component watches, CreateComponent's cleanup when making fails, class info lookups and the class
 * registry. The fixture clears the journal before and after each test, so each test compares only
 * its own entries, such as "B destroyed" or "Linker1 told Panel1 removed". The class info and
 * registry tests use plain TEST and leave the journal alone.
 */
#include "TestComponents.h"

#include "ClassRegistry.h"
#include "ComponentWatch.h"
#include "Exceptions.h"
#include "Properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace classes::test {
namespace {

using Entries = std::vector<std::string>;

// Keeps journal order and matches by substring, so " destroyed" picks out every destruction entry
// and ignores creation and setting entries around them.
Entries EntriesWith(std::string_view text) {
    Entries found;
    for (const std::string& entry : Journal())
        if (entry.find(text) != std::string::npos) found.push_back(entry);
    return found;
}

// Needs an exact, whole-entry match anywhere in the journal; the entry's position is not checked.
bool Noted(const std::string& entry) { return std::find(Journal().begin(), Journal().end(), entry) != Journal().end(); }

// Names the component only after CreateComponent returns, so anything journaled during
// construction still shows the class name rather than this name.
template <class T>
T* Make(TComponent* owner, const std::string& name) {
    T* component = CreateComponent<T>(owner);
    component->SetName(name);
    return component;
}

class ComponentTest : public testing::Test {
protected:
    // Clearing on both sides keeps entries from an earlier test, or from this one's destructors,
    // out of the next test's comparisons.
    void SetUp() override { ResetJournal(); }
    void TearDown() override { ResetJournal(); }
};

// Ownership

TEST_F(ComponentTest, OwnerDestroysWhatItOwnsLastCreatedFirst) {
    // Held in a unique_ptr so that reset() destroys the owner at a known point, with the journal
    // still there to inspect.
    auto owner = std::make_unique<TTestRoot>(nullptr);
    owner->SetName("Owner");
    Make<TTestPanel>(owner.get(), "A");
    TTestPanel* b = Make<TTestPanel>(owner.get(), "B");
    Make<TTestPanel>(b, "B1");
    Make<TTestPanel>(b, "B2");
    Make<TTestPanel>(owner.get(), "C");

    // The expected order shows that the owner's own entry comes first, then its components
    // last-created first, and that each component destroys its own components (B2, then B1) before
    // the next older sibling (A) goes.
    owner.reset();
    EXPECT_EQ(EntriesWith(" destroyed"), (Entries{"Owner destroyed", "C destroyed", "B destroyed", "B2 destroyed",
                                                  "B1 destroyed", "A destroyed"}));
}

TEST_F(ComponentTest, DestroyedComponentLeavesItsOwnersList) {
    TTestRoot owner(nullptr);
    TTestPanel* a = Make<TTestPanel>(&owner, "A");
    TTestPanel* b = Make<TTestPanel>(&owner, "B");
    TTestPanel* c = Make<TTestPanel>(&owner, "C");
    // Deleting an owned component directly, rather than through its owner, still takes it off the
    // owner's list, and the others keep their relative order.
    delete b;
    ASSERT_EQ(owner.ComponentCount(), 2);
    EXPECT_EQ(owner.Components(0), a);
    EXPECT_EQ(owner.Components(1), c);
    EXPECT_EQ(owner.FindComponent("B"), nullptr);

    // Cleared so that the comparison below sees only what DestroyComponents does: it frees the
    // remaining components newest first and leaves the owner alive and empty.
    Journal().clear();
    owner.DestroyComponents();
    EXPECT_EQ(owner.ComponentCount(), 0);
    EXPECT_EQ(Journal(), (Entries{"C destroyed", "A destroyed"}));
}

// Names and published fields

TEST_F(ComponentTest, OwnersPublishedFieldFollowsTheName) {
    // The root declares published fields Panel1 and Panel2; SetName is what points a field at the
    // component or takes it away.
    TTestRoot root(nullptr);
    TTestPanel* panel = CreateComponent<TTestPanel>(&root);
    EXPECT_EQ(root.Panel1, nullptr);

    panel->SetName("panel1");  // fields are found in any letter case
    EXPECT_EQ(root.Panel1, panel);
    panel->SetName("Panel2");
    EXPECT_EQ(root.Panel1, nullptr);
    EXPECT_EQ(root.Panel2, panel);
    // The empty name clears the field that the old name filled, since no field matches "".
    panel->SetName("");
    EXPECT_EQ(root.Panel2, nullptr);

    panel->SetName("Panel1");
    // Destroying a named component clears the owner's field as well, so the field never refers to
    // freed memory.
    delete panel;
    EXPECT_EQ(root.Panel1, nullptr);
}

// A field is filled only when the component's class fits the field's class; a linker named Panel1
// leaves the panel-typed field empty.
TEST_F(ComponentTest, FieldOfAnotherClassIsNotFilled) {
    TTestRoot root(nullptr);
    Make<TTestLinker>(&root, "Panel1");
    EXPECT_EQ(root.Panel1, nullptr);
}

// One name to try and whether SetName should accept it.
struct NameCase {
    const char* Name;
    bool Valid;
};

class ComponentNameTest : public ComponentTest, public testing::WithParamInterface<NameCase> {};

// An invalid name must raise and change nothing: neither the old name nor the owner's field that
// follows it.
TEST_P(ComponentNameTest, OnlyIdentifiersAreNames) {
    TTestRoot root(nullptr);
    TTestPanel* panel = Make<TTestPanel>(&root, "Panel1");
    if (GetParam().Valid) {
        panel->SetName(GetParam().Name);
        EXPECT_EQ(panel->Name(), GetParam().Name);
        EXPECT_EQ(root.FindComponent(GetParam().Name), panel);
    } else {
        EXPECT_THROW(panel->SetName(GetParam().Name), EComponentError);
        EXPECT_EQ(panel->Name(), "Panel1");
        EXPECT_EQ(root.Panel1, panel);
    }
}

// Valid names start with a letter or underscore and continue with letters, digits or underscores;
// a leading digit, blanks at either end, punctuation, non-ASCII bytes or a lone digit make a name
// invalid.
const NameCase NameCases[] = {
    {"Letters", true}, {"_", true},         {"a1", true},   {"A_b2", true}, {"_9", true},
    {"1abc", false},   {"a b", false},      {"a.b", false}, {"a-b", false}, {" a", false},
    {"a ", false},     {"\xC3\xA4", false}, {"9", false},
};

// Test names come from the index and the validity rather than the name itself, because gtest
// accepts only letters, digits and underscores in parameter names, and several of these cases hold
// spaces, dots or other bytes.
INSTANTIATE_TEST_SUITE_P(Names, ComponentNameTest, testing::ValuesIn(NameCases), [](const auto& info) {
    return "Case" + std::to_string(info.index) + (info.param.Valid ? "Valid" : "Invalid");
});

TEST_F(ComponentTest, NamesAreUniqueWithinAnOwnerRegardlessOfCase) {
    TTestRoot root(nullptr);
    TTestPanel* first = Make<TTestPanel>(&root, "Panel1");
    TTestPanel* second = CreateComponent<TTestPanel>(&root);

    // The clash check ignores case; the failed rename leaves the second component unnamed and the
    // field still on the first.
    EXPECT_THROW(second->SetName("PANEL1"), EComponentError);
    EXPECT_EQ(second->Name(), "");
    EXPECT_EQ(root.Panel1, first);

    // Renaming a component to its own name in other letters is no clash.
    first->SetName("PANEL1");
    // The new spelling is kept as given, while the field match, being case-insensitive, still
    // finds the same field.
    EXPECT_EQ(first->Name(), "PANEL1");
    EXPECT_EQ(root.Panel1, first);

    // Another owner's components are no clash either.
    TTestRoot other(nullptr);
    EXPECT_NO_THROW(Make<TTestPanel>(&other, "Panel1"));
}

// FindComponent compares whole names without regard to case; a prefix or a longer name matches
// nothing.
TEST_F(ComponentTest, FindComponentIgnoresCase) {
    TTestRoot root(nullptr);
    TTestPanel* panel = Make<TTestPanel>(&root, "Panel1");
    CreateComponent<TTestPanel>(&root);  // unnamed: found by no name
    for (const char* name : {"Panel1", "panel1", "PANEL1"}) EXPECT_EQ(root.FindComponent(name), panel) << name;
    // The empty string finds nothing even though an unnamed component is present.
    for (const char* name : {"", "Panel", "Panel12"}) EXPECT_EQ(root.FindComponent(name), nullptr) << name;
}

// Notification

TEST_F(ComponentTest, DestroyedComponentIsReportedToTheOwnersOtherComponents) {
    // The panel, the styled component and the linker share one owner; the owner's removal notice
    // reaches every other component it owns.
    TTestRoot root(nullptr);
    TTestPanel* panel = Make<TTestPanel>(&root, "Panel1");
    TTestStyled* styled = Make<TTestStyled>(&root, "Styled1");
    Make<TTestLinker>(&root, "Linker1");
    // The font's link asked for no free notification: only the owner tells of the removal.
    styled->Font()->SetLink(panel);

    // The font's link is cleared and the linker hears of the removal only through the owner's
    // notice, since neither asked the panel for free notification.
    delete panel;
    EXPECT_EQ(styled->Font()->Link(), nullptr);
    EXPECT_TRUE(Noted("Linker1 told Panel1 removed"));
}

// The linker and the panel have different owners, so no owner's notice connects them; SetTarget
// has to request free notification for the linker to learn of the panel's destruction.
TEST_F(ComponentTest, FreeNotificationReachesAcrossOwners) {
    TTestRoot first(nullptr);
    TTestRoot second(nullptr);
    TTestLinker* linker = Make<TTestLinker>(&first, "Linker1");
    TTestPanel* panel = Make<TTestPanel>(&second, "Panel1");
    linker->SetTarget(panel);

    delete panel;
    EXPECT_EQ(linker->Target(), nullptr);
    EXPECT_TRUE(Noted("Linker1 told Panel1 removed"));
}

// Free notification is recorded on both components, so destroying either one has to take it off
// the other's list.
TEST_F(ComponentTest, FreeNotificationWorksBothWays) {
    TTestRoot first(nullptr);
    TTestRoot second(nullptr);
    TTestLinker* linker = Make<TTestLinker>(&first, "Linker1");
    TTestPanel* panel = Make<TTestPanel>(&second, "Panel1");
    linker->SetTarget(panel);

    // The panel must forget the linker, or destroying it would tell a freed object.
    delete linker;
    // Cleared so that the panel's destruction can be checked alone: it should write its own entry
    // and tell nobody.
    Journal().clear();
    delete panel;
    EXPECT_EQ(Journal(), Entries{"Panel1 destroyed"});
}

// Old and Current share an owner that is not the linker's, so only free notification links each of
// them to the linker.
TEST_F(ComponentTest, RemovedFreeNotificationIsForgottenOnBothSides) {
    TTestRoot first(nullptr);
    TTestRoot second(nullptr);
    TTestLinker* linker = Make<TTestLinker>(&first, "Linker1");
    TTestPanel* old = Make<TTestPanel>(&second, "Old");
    TTestPanel* current = Make<TTestPanel>(&second, "Current");
    linker->SetTarget(old);
    linker->SetTarget(current);  // removes the free notification of the old target

    // The linker goes first; neither panel may then tell it anything, which shows both
    // registrations were taken off the panels when the linker was destroyed.
    delete linker;
    // The old target must not tell the destroyed linker (ASan reports it if it does).
    delete old;
    EXPECT_EQ(EntriesWith(" told "), Entries{});
    delete current;
    EXPECT_EQ(EntriesWith(" told "), Entries{});
}

// Watching a component through code that may free it

TEST_F(ComponentTest, AWatchTellsWhetherTheComponentWasFreedMeanwhile) {
    // A watch is made while the component lives and answers later whether it has since been
    // destroyed, without touching the component.
    TTestRoot root(nullptr);
    TTestPanel* kept = Make<TTestPanel>(&root, "Kept");
    TTestPanel* freed = Make<TTestPanel>(&root, "Freed");
    const TComponentWatch keptWatch(*kept);
    const TComponentWatch freedWatch(*freed);
    delete freed;
    EXPECT_FALSE(freedWatch.StillThere());
    EXPECT_TRUE(keptWatch.StillThere());
}

// The watch lives only inside the braces; its end must take it off the panel's notification list
// while keeping the linker's free notification in place.
TEST_F(ComponentTest, AComponentFreedAfterItsWatchEndedDoesNotTellTheWatchNorItsOwnLinks) {
    TTestRoot root(nullptr);
    TTestLinker* linker = Make<TTestLinker>(&root, "Linker1");
    TTestPanel* panel = Make<TTestPanel>(&root, "Panel1");
    linker->SetTarget(panel);
    { const TComponentWatch watch(*panel); }
    // The ended watch must be off the panel's list (ASan reports it if it is told).
    delete panel;
    EXPECT_EQ(linker->Target(), nullptr) << "the panel's other link still hears of it";
}

// Making components

enum class FailingStage { Construct, AfterConstruction };

// A panel whose making fails at a chosen stage, for checking how CreateComponent cleans up.
class TFailingPanel : public TTestPanel {
public:
    using TTestPanel::TTestPanel;
    // Static and shared by every instance; the test sets it before each CreateComponent call.
    static inline FailingStage FailIn = FailingStage::Construct;

    // Calls the base first so the panel's "created in" entry is journaled before the throw, which
    // lets the test check the reference while construction is under way.
    void Construct() override {
        TTestPanel::Construct();
        if (FailIn == FailingStage::Construct) throw EComponentError("Construct failed");
    }
    // Fails after Construct has finished, without calling the base version.
    void AfterConstruction() override {
        if (FailIn == FailingStage::AfterConstruction) throw EComponentError("AfterConstruction failed");
    }
};

// Runs both failure stages, each with a fresh journal, its own root and a null reference.
TEST_F(ComponentTest, CreateComponentDestroysTheObjectAndEmptiesTheReferenceOnFailure) {
    for (FailingStage stage : {FailingStage::Construct, FailingStage::AfterConstruction}) {
        SCOPED_TRACE(stage == FailingStage::Construct ? "Construct" : "AfterConstruction");
        ResetJournal();
        TFailingPanel::FailIn = stage;
        TTestRoot root(nullptr);
        root.SetName("Root");
        TFailingPanel* made = nullptr;
        // The reference holds the object during its construction proper.
        WhenNoted("(TTestPanel) created in Root", [&made] { EXPECT_NE(made, nullptr); });

        // After the throw the object has been destroyed, which its "destroyed" entry shows, the
        // reference is null again and the owner has no component left.
        EXPECT_THROW(CreateComponent(&root, made), EComponentError);
        EXPECT_EQ(made, nullptr);
        EXPECT_EQ(root.ComponentCount(), 0);
        EXPECT_TRUE(Noted("(TTestPanel) destroyed"));
    }
}

// Create on the class info makes the component through the same steps, so the journal shows
// exactly one creation entry under the owner's name.
TEST_F(ComponentTest, ClassInfoCreateMakesAComponentTheFrameworkWay) {
    TTestRoot root(nullptr);
    root.SetName("Root");
    TComponent* made = TTestPanel::StaticClassInfo().Create(&root);
    EXPECT_EQ(made->ClassName(), "TTestPanel");
    EXPECT_EQ(made->Owner(), &root);
    EXPECT_EQ(Journal(), Entries{"(TTestPanel) created in Root"});

    // A class info built without a factory cannot create; Create raises and the owner's count
    // stays at the one panel made above.
    const TClassInfo abstract("TAbstract", &TComponent::StaticClassInfo());
    EXPECT_FALSE(abstract.CanCreate());
    EXPECT_THROW(abstract.Create(&root), EComponentError);
    EXPECT_EQ(root.ComponentCount(), 1);
}

// Class information

TEST(ClassInfoTest, LookupsWalkTheChainAndIgnoreCase) {
    // FindProperty searches the class, then its ancestors up to TComponent, ignoring case, and
    // returns the entry with its declared spelling; a sibling class's property, such as
    // TTestStyled's Font, is not found.
    const TClassInfo& frame = TTestFrame::StaticClassInfo();
    ASSERT_NE(frame.FindProperty("inner"), nullptr);
    EXPECT_EQ(frame.FindProperty("inner")->Name, "Inner");
    ASSERT_NE(frame.FindProperty("CAPTION"), nullptr);  // from TTestPanel
    EXPECT_EQ(frame.FindProperty("CAPTION")->Name, "Caption");
    ASSERT_NE(frame.FindProperty("tag"), nullptr);   // from TComponent
    EXPECT_EQ(frame.FindProperty("Font"), nullptr);  // TTestStyled's, not the frame's
    EXPECT_EQ(TTestPanel::StaticClassInfo().FindProperty("Inner"), nullptr);

    // Methods and fields are looked up in separate tables, so a field's name finds no method and a
    // method's name finds no field.
    const TClassInfo& root = TTestRoot::StaticClassInfo();
    ASSERT_NE(root.FindMethod("panelCLICK"), nullptr);
    EXPECT_EQ(root.FindMethod("panelCLICK")->Name, "PanelClick");
    ASSERT_NE(root.FindField("LINKER1"), nullptr);
    EXPECT_EQ(root.FindField("LINKER1")->Name, "Linker1");
    EXPECT_EQ(root.FindMethod("Linker1"), nullptr);
    EXPECT_EQ(root.FindField("PanelClick"), nullptr);
}

TEST(ClassInfoTest, ClassesOwnEntriesComeBeforeInheritedOnes) {
    // These class infos are local and never registered; only their lookups and their ancestry are
    // tried.
    TClassInfo base("TBase", &TComponent::StaticClassInfo());
    base.Add(PublishedMethod{"Run", {}});
    base.Add(PublishedField{"Item", {}});
    TClassInfo derived("TDerived", &base);
    derived.Add(PublishedMethod{"RUN", {}});
    derived.Add(PublishedField{"ITEM", {}});

    // The derived class's entries are searched before the inherited ones, so a name that differs
    // only in case shadows the base entry.
    EXPECT_EQ(derived.FindMethod("run")->Name, "RUN");
    EXPECT_EQ(derived.FindField("item")->Name, "ITEM");
    EXPECT_EQ(base.FindMethod("run")->Name, "Run");
    EXPECT_TRUE(derived.InheritsFrom(base));
    EXPECT_TRUE(derived.InheritsFrom(TComponent::StaticClassInfo()));
    EXPECT_FALSE(base.InheritsFrom(derived));
}

TEST(ClassInfoTest, ObjectsKnowTheirClass) {
    TTestRoot root(nullptr);
    TTestFrame* frame = CreateComponent<TTestFrame>(&root);
    EXPECT_EQ(frame->ClassName(), "TTestFrame");
    EXPECT_TRUE(frame->InheritsFrom(TTestPanel::StaticClassInfo()));
    EXPECT_TRUE(frame->InheritsFrom(TPersistent::StaticClassInfo()));
    EXPECT_FALSE(frame->InheritsFrom(TTestLinker::StaticClassInfo()));
}

// Class registry

TEST(ClassRegistryTest, RegisteringTheSameClassAgainIsHarmless) {
    // The registry is global; registering the same class info twice is accepted, and one
    // UnRegisterClass removes it so GetClass finds nothing afterwards.
    const TClassInfo& panel = TTestPanel::StaticClassInfo();
    RegisterClass(panel);
    EXPECT_NO_THROW(RegisterClass(panel));
    EXPECT_EQ(GetClass("TTestPanel"), &panel);
    UnRegisterClass(panel);
    EXPECT_EQ(GetClass("TTestPanel"), nullptr);
}

TEST(ClassRegistryTest, AnotherClassUnderATakenNameRaises) {
    // TestClassesRegistered registers the test classes for its own lifetime.
    TestClassesRegistered registered;
    const TClassInfo impostor("TTESTPANEL", &TComponent::StaticClassInfo());
    // A different class info under a registered name, compared without case, raises EFilerError
    // and the registered class stays.
    EXPECT_THROW(RegisterClass(impostor), EFilerError);
    EXPECT_EQ(GetClass("TTestPanel"), &TTestPanel::StaticClassInfo());
}

TEST(ClassRegistryTest, LookupsIgnoreCaseAndFindClassRaisesForUnknownNames) {
    {
        // Registration lasts only for this block; the checks after it show that leaving the block
        // unregisters the classes.
        TestClassesRegistered registered;
        EXPECT_EQ(GetClass("ttestlinker"), &TTestLinker::StaticClassInfo());
        EXPECT_EQ(&FindClass("TTESTFRAME"), &TTestFrame::StaticClassInfo());
        EXPECT_EQ(GetClass("TNope"), nullptr);
        try {
            FindClass("TNope");
            ADD_FAILURE() << "found a class never registered";
        } catch (const EClassNotFound& e) {
            // FindClass raises EClassNotFound with the class name in its message, where GetClass
            // just returns null.
            EXPECT_EQ(e.Message(), "Class TNope not found");
        }
    }
    EXPECT_EQ(GetClass("TTestLinker"), nullptr);
    EXPECT_THROW(FindClass("TTestLinker"), EClassNotFound);
}

}  // namespace
}  // namespace classes::test
