/*
 * Defines the components that forms are loaded into during tests. Every setter, lifecycle hook and
 * destructor records a line in a shared journal through Note, so tests can compare the exact order
 * of events. WhenNoted runs a check at the moment a given entry is recorded. ResetJournal fails
 * any check that never ran and then empties both lists. Each class lists its published members in
 * a TClassInfo built on first use, and TestClassesRegistered registers the component classes for
 * as long as the object lives.
 */
#include "TestComponents.h"

#include "ClassRegistry.h"
#include "FormLoader.h"
#include "Properties.h"
#include "TextFormParser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace classes::test {

namespace {

// A watch runs at most once: Fired is set before its check is called.
struct Watch {
    std::string Entry;
    std::function<void()> Check;
    bool Fired = false;
};

// This is a function-local static, built on first use and shared by every test in the process.
std::vector<Watch>& Watches() {
    static std::vector<Watch> watches;
    return watches;
}

// These name-value pairs let EnumProperty and SetProperty match identifiers. SetMode and
// SetOptions reuse them to turn values back into names for the journal.
constexpr EnumName<TTestMode> ModeNames[] = {
    {"mdOne", TTestMode::mdOne},
    {"mdTwo", TTestMode::mdTwo},
    {"mdThree", TTestMode::mdThree},
};

constexpr EnumName<TTestOption> OptionNames[] = {
    {"opA", TTestOption::opA},
    {"opB", TTestOption::opB},
    {"opC", TTestOption::opC},
};

// This is the identifier converter for Color. Names are compared case-insensitively through
// SameText, and any other name gives nullopt.
std::optional<int64_t> IdentToTestColor(std::string_view ident) {
    if (SameText(ident, "clRed")) return 0x0000FF;
    if (SameText(ident, "clTeal")) return 0x808000;
    return std::nullopt;
}

}  // namespace

std::vector<std::string>& Journal() {
    static std::vector<std::string> entries;
    return entries;
}

// The entry is recorded before any watch runs, so a check sees its own trigger already in the
// journal.
void Note(const std::string& entry) {
    Journal().push_back(entry);
    // By index and on a copy: a check may note entries of its own.
    for (size_t i = 0; i < Watches().size(); ++i) {
        // Only watches that have not fired and whose entry matches exactly are run. Setting Fired
        // first means a check that notes the same entry again does not re-enter itself.
        if (Watches()[i].Fired || Watches()[i].Entry != entry) continue;
        Watches()[i].Fired = true;
        // The copy keeps the callable valid if the check's own WhenNoted call reallocates the
        // vector.
        const std::function<void()> check = Watches()[i].Check;
        check();
    }
}

// A watch reacts only to entries noted after it is added, not to entries already in the journal.
void WhenNoted(const std::string& entry, std::function<void()> check) {
    Watches().push_back({entry, std::move(check)});
}

void ResetJournal() {
    // Each watch that never fired is a non-fatal failure, so the test still runs on.
    for (const Watch& watch : Watches())
        if (!watch.Fired) ADD_FAILURE() << "the journal never noted \"" << watch.Entry << "\"";
    Watches().clear();
    Journal().clear();
}

// Returns "nil" for null and the name for a named component. Otherwise it gives the class name in
// parentheses; an unnamed TTestLinker becomes "(TTestLinker)".
std::string Who(const TObject* object) {
    if (!object) return "nil";
    if (const auto* component = dynamic_cast<const TComponent*>(object); component && !component->Name().empty())
        return component->Name();
    return "(" + object->ClassName() + ")";
}

// TTestRoot

const TClassInfo& TTestRoot::StaticClassInfo() {
    // Built once on first call, with TComponent as its parent class. It names the properties,
    // methods and fields the loader may look up on this class.
    static const TClassInfo info = [] {
        TClassInfo c("TTestRoot", &TComponent::StaticClassInfo(), FactoryOf<TTestRoot>());
        c.Add(StringProperty("Caption", &TTestRoot::SetCaption));
        c.Add(LinkProperty("ActiveControl", &TTestRoot::SetActiveControl));
        c.Add(Method("PanelClick", &TTestRoot::PanelClick));
        c.Add(Method("ButtonClick", &TTestRoot::ButtonClick));
        c.Add(Method("CountChanged", &TTestRoot::CountChanged));
        c.Add(Field("Panel1", &TTestRoot::Panel1));
        c.Add(Field("Panel2", &TTestRoot::Panel2));
        c.Add(Field("Button1", &TTestRoot::Button1));
        c.Add(Field("Linker1", &TTestRoot::Linker1));
        c.Add(Field("Linker2", &TTestRoot::Linker2));
        c.Add(Field("Linker3", &TTestRoot::Linker3));
        c.Add(Field("Styled1", &TTestRoot::Styled1));
        c.Add(Field("Frame1", &TTestRoot::Frame1));
        c.Add(Field("Sub1", &TTestRoot::Sub1));
        return c;
    }();
    return info;
}

TTestRoot::~TTestRoot() {
    Destroying();
    Note(Who(this) + " destroyed");
    // While this still is a TTestRoot, so its published fields are cleared too.
    DestroyComponents();
}

void TTestRoot::SetCaption(const std::string& caption) { Note(Who(this) + ".Caption = " + caption); }

// The control is stored so that Notification can clear it. The journal shows its name, or nil.
void TTestRoot::SetActiveControl(TTestPanel* control) {
    Note(Who(this) + ".ActiveControl -> " + Who(control));
    FActiveControl = control;
}

void TTestRoot::PanelClick(TObject* sender) { Note(Who(this) + ".PanelClick(" + Who(sender) + ")"); }

void TTestRoot::ButtonClick(TObject* sender) { Note(Who(this) + ".ButtonClick(" + Who(sender) + ")"); }

void TTestRoot::CountChanged(int count) { Note(Who(this) + ".CountChanged(" + std::to_string(count) + ")"); }

// The base Loaded runs first, so this entry marks that the base work is done.
void TTestRoot::Loaded() {
    TComponent::Loaded();
    Note(Who(this) + " Loaded");
}

void TTestRoot::ReadingFinished() { Note(Who(this) + " ReadingFinished"); }

void TTestRoot::Notification(TComponent* component, Operation operation) {
    TComponent::Notification(component, operation);
    // When the active control is removed, the pointer is dropped so it never refers to a destroyed
    // panel.
    if (operation == Operation::Remove && component == FActiveControl) FActiveControl = nullptr;
}

// TTestPanel

const TClassInfo& TTestPanel::StaticClassInfo() {
    static const TClassInfo info = [] {
        TClassInfo c("TTestPanel", &TComponent::StaticClassInfo(), FactoryOf<TTestPanel>());
        c.Add(StringProperty("Caption", &TTestPanel::SetCaption));
        c.Add(EventProperty("OnClick", &TTestPanel::SetOnClick));
        return c;
    }();
    return info;
}

TTestPanel::~TTestPanel() {
    Destroying();
    Note(Who(this) + " destroyed");
    // Children lose their back link to this panel, so their own destructors will not erase
    // themselves from a list that is gone.
    for (TTestPanel* control : FControls) control->FParent = nullptr;
    // This panel leaves its parent's list only when the parent is a TTestPanel.
    if (auto* parent = dynamic_cast<TTestPanel*>(FParent)) std::erase(parent->FControls, this);
}

void TTestPanel::Construct() { Note(Who(this) + " created in " + Who(Owner())); }

void TTestPanel::SetParentComponent(TComponent* parent) {
    Note(Who(this) + " parent " + Who(parent));
    // The panel leaves its old parent's list before joining the new one, so it appears in at most
    // one list. Parents that are not panels are stored but keep no list.
    if (auto* old = dynamic_cast<TTestPanel*>(FParent)) std::erase(old->FControls, this);
    FParent = parent;
    if (auto* panel = dynamic_cast<TTestPanel*>(parent)) panel->FControls.push_back(this);
}

void TTestPanel::Loaded() {
    TComponent::Loaded();
    Note(Who(this) + " Loaded");
}

void TTestPanel::SetCaption(const std::string& caption) {
    Note(Who(this) + ".Caption = " + caption);
    FCaption = caption;
}

void TTestPanel::SetOnClick(TNotifyEvent handler) {
    Note(Who(this) + ".OnClick bound");
    FOnClick = std::move(handler);
}

void TTestPanel::Click() {
    // Does nothing when no handler is bound. The sender is always this panel.
    if (FOnClick) FOnClick(this);
}

// TTestLinker

const TClassInfo& TTestLinker::StaticClassInfo() {
    static const TClassInfo info = [] {
        TClassInfo c("TTestLinker", &TComponent::StaticClassInfo(), FactoryOf<TTestLinker>());
        c.Add(LinkProperty("Target", &TTestLinker::SetTarget));
        c.Add(LinkProperty("Panel", &TTestLinker::SetPanel));
        return c;
    }();
    return info;
}

TTestLinker::~TTestLinker() {
    Destroying();
    Note(Who(this) + " destroyed");
}

void TTestLinker::Construct() { Note(Who(this) + " created in " + Who(Owner())); }

void TTestLinker::SetParentComponent(TComponent* parent) { Note(Who(this) + " parent " + Who(parent)); }

void TTestLinker::Loaded() {
    TComponent::Loaded();
    Note(Who(this) + " Loaded");
}

void TTestLinker::SetTarget(TComponent* target) {
    Note(Who(this) + ".Target -> " + Who(target));
    // The old target's free notification is dropped only when the same component is not also the
    // panel, so the panel's notices continue. SetPanel does the same for the target.
    if (FTarget && FTarget != FPanel) RemoveFreeNotification(FTarget);
    FTarget = target;
    FreeNotification(target);
}

void TTestLinker::SetPanel(TTestPanel* panel) {
    Note(Who(this) + ".Panel -> " + Who(panel));
    if (FPanel && FPanel != FTarget) RemoveFreeNotification(FPanel);
    FPanel = panel;
    FreeNotification(panel);
}

void TTestLinker::Notification(TComponent* component, Operation operation) {
    TComponent::Notification(component, operation);
    // Only removals matter. When target and panel are the same component, both fields are cleared.
    if (operation != Operation::Remove) return;
    Note(Who(this) + " told " + Who(component) + " removed");
    if (component == FTarget) FTarget = nullptr;
    if (component == FPanel) FPanel = nullptr;
}

// TTestFont, TTestItem, TTestItems

const TClassInfo& TTestFont::StaticClassInfo() {
    static const TClassInfo info = [] {
        TClassInfo c("TTestFont", &TPersistent::StaticClassInfo());
        c.Add(StringProperty("Name", &TTestFont::SetName));
        c.Add(IntegerProperty("Size", &TTestFont::SetSize));
        c.Add(LinkProperty("Link", &TTestFont::SetLink));
        return c;
    }();
    return info;
}

// The font is not a component, so it notes under the component that owns it, such as
// "Styled1.Font.Name = …".
void TTestFont::SetName(const std::string& name) {
    Note(Who(&FOwner) + ".Font.Name = " + name);
    FName = name;
}

void TTestFont::SetSize(int size) { Note(Who(&FOwner) + ".Font.Size = " + std::to_string(size)); }

void TTestFont::SetLink(TComponent* link) {
    Note(Who(&FOwner) + ".Font.Link -> " + Who(link));
    FLink = link;
}

const TClassInfo& TTestItem::StaticClassInfo() {
    static const TClassInfo info = [] {
        TClassInfo c("TTestItem", &TCollectionItem::StaticClassInfo());
        c.Add(StringProperty("Caption", &TTestItem::SetCaption));
        c.Add(IntegerProperty("Value", &TTestItem::SetValue));
        c.Add(LinkProperty("Link", &TTestItem::SetLink));
        return c;
    }();
    return info;
}

std::string TTestItem::Who() const {
    // The reference cast throws std::bad_cast when the collection is not a TTestItems. The result
    // looks like "Styled1.Items[1]".
    const auto& items = dynamic_cast<const TTestItems&>(Collection());
    return test::Who(&items.Owner()) + ".Items[" + std::to_string(Index()) + "]";
}

void TTestItem::SetCaption(const std::string& caption) {
    Note(Who() + ".Caption = " + caption);
    FCaption = caption;
}

void TTestItem::SetValue(int value) {
    Note(Who() + ".Value = " + std::to_string(value));
    FValue = value;
}

void TTestItem::SetLink(TComponent* link) {
    Note(Who() + ".Link -> " + test::Who(link));
    FLink = link;
}

const TClassInfo& TTestItems::StaticClassInfo() {
    // Adds no published properties of its own to TCollection.
    static const TClassInfo info("TTestItems", &TCollection::StaticClassInfo());
    return info;
}

// TTestStyled

const TClassInfo& TTestStyled::StaticClassInfo() {
    static const TClassInfo info = [] {
        TClassInfo c("TTestStyled", &TComponent::StaticClassInfo(), FactoryOf<TTestStyled>());
        c.Add(IntegerProperty("Count", &TTestStyled::SetCount));
        c.Add(IntegerProperty("Color", &TTestStyled::SetColor, IdentToTestColor));
        c.Add(BooleanProperty("Enabled", &TTestStyled::SetEnabled));
        c.Add(StringProperty("Text", &TTestStyled::SetText));
        c.Add(EnumProperty("Mode", &TTestStyled::SetMode, ModeNames));
        c.Add(SetProperty("Options", &TTestStyled::SetOptions, OptionNames));
        c.Add(BinaryProperty("Data", &TTestStyled::SetData));
        c.Add(FloatProperty("Ratio", &TTestStyled::SetRatio));
        c.Add(ObjectProperty("Font", &TTestStyled::Font));
        c.Add(CollectionProperty("Items", &TTestStyled::Items));
        return c;
    }();
    return info;
}

// The font and the items are held by unique_ptr and both receive this component as their owner, so
// they are destroyed with it.
TTestStyled::TTestStyled(TComponent* owner)
    : TComponent(owner), FFont(std::make_unique<TTestFont>(*this)), FItems(std::make_unique<TTestItems>(*this)) {}

TTestStyled::~TTestStyled() {
    Destroying();
    Note(Who(this) + " destroyed");
}

void TTestStyled::Construct() { Note(Who(this) + " created in " + Who(Owner())); }

void TTestStyled::SetParentComponent(TComponent* parent) { Note(Who(this) + " parent " + Who(parent)); }

void TTestStyled::Loaded() {
    TComponent::Loaded();
    Note(Who(this) + " Loaded");
}

void TTestStyled::SetCount(int count) { Note(Who(this) + ".Count = " + std::to_string(count)); }

void TTestStyled::SetColor(int32_t color) { Note(Who(this) + ".Color = " + std::to_string(color)); }

void TTestStyled::SetEnabled(bool enabled) { Note(Who(this) + ".Enabled = " + (enabled ? "true" : "false")); }

void TTestStyled::SetText(const std::string& text) { Note(Who(this) + ".Text = " + text); }

void TTestStyled::SetMode(TTestMode mode) {
    // A mode with no entry in ModeNames notes nothing.
    for (const auto& name : ModeNames)
        if (name.Value == mode) Note(Who(this) + ".Mode = " + name.Name);
}

// Names follow OptionNames order, joined by commas without spaces: {opC, opA} gives "[opA,opC]"
// and an empty set gives "[]".
void TTestStyled::SetOptions(SetOf<TTestOption> options) {
    std::string text;
    for (const auto& name : OptionNames)
        if (options.Contains(name.Value)) text += (text.empty() ? "" : ",") + std::string(name.Name);
    Note(Who(this) + ".Options = [" + text + "]");
}

void TTestStyled::SetData(const std::vector<uint8_t>& data) {
    std::string text;
    // Each byte becomes two uppercase hex digits separated by spaces, so {0x0A, 0xFF} gives "{0A
    // FF}". hex holds two digits plus the terminator.
    for (uint8_t byte : data) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", byte);
        text += (text.empty() ? "" : " ") + std::string(hex);
    }
    Note(Who(this) + ".Data = {" + text + "}");
}

void TTestStyled::SetRatio(double ratio) {
    // Default stream formatting drops trailing zeros: 1.5 prints as "1.5" and -2500.0 as "-2500".
    std::ostringstream text;
    text << ratio;
    Note(Who(this) + ".Ratio = " + text.str());
}

void TTestStyled::Notification(TComponent* component, Operation operation) {
    TComponent::Notification(component, operation);
    // When the component the font links to is removed, the font's link is cleared through
    // ClearLink.
    if (operation == Operation::Remove && component == FFont->Link()) FFont->ClearLink();
}

// TTestFrame

const TClassInfo& TTestFrame::StaticClassInfo() {
    static const TClassInfo info = [] {
        TClassInfo c("TTestFrame", &TTestPanel::StaticClassInfo(), FactoryOf<TTestFrame>());
        c.Add(ObjectProperty("Inner", &TTestFrame::Inner));
        return c;
    }();
    return info;
}

void TTestFrame::Construct() {
    // The base Construct is noted first, then FInner is created through CreateComponent and given
    // the name "Inner".
    TTestPanel::Construct();
    CreateComponent(this, FInner);
    FInner->SetName("Inner");
}

void TTestFrame::Notification(TComponent* component, Operation operation) {
    TTestPanel::Notification(component, operation);
    // FInner is cleared when the inner component is removed.
    if (operation == Operation::Remove && component == FInner) FInner = nullptr;
}

// TTestSubRoot

std::string TTestSubRoot::Stored;

const TClassInfo& TTestSubRoot::StaticClassInfo() {
    static const TClassInfo info = [] {
        TClassInfo c("TTestSubRoot", &TTestPanel::StaticClassInfo(), FactoryOf<TTestSubRoot>());
        c.Add(Method("MenuClick", &TTestSubRoot::MenuClick));
        return c;
    }();
    return info;
}

// The form is read from the static Stored text, so a test must set Stored before a TTestSubRoot is
// created. The "constructed" entry comes after every entry the read produces.
void TTestSubRoot::Construct() {
    TTestPanel::Construct();
    ReadRootComponent(*this, ParseTextForm(Stored, {}));
    Note(Who(this) + " constructed");
}

void TTestSubRoot::ReadingFinished() { Note(Who(this) + " ReadingFinished"); }

void TTestSubRoot::MenuClick(TObject* sender) { Note(Who(this) + ".MenuClick(" + Who(sender) + ")"); }

// Registration

TestClassesRegistered::TestClassesRegistered() {
    // Registers five component classes. TTestRoot, TTestFont, TTestItem and TTestItems are not
    // registered here.
    RegisterClass(TTestPanel::StaticClassInfo());
    RegisterClass(TTestLinker::StaticClassInfo());
    RegisterClass(TTestStyled::StaticClassInfo());
    RegisterClass(TTestFrame::StaticClassInfo());
    RegisterClass(TTestSubRoot::StaticClassInfo());
}

TestClassesRegistered::~TestClassesRegistered() {
    // Undoes the same five registrations made by the constructor.
    UnRegisterClass(TTestPanel::StaticClassInfo());
    UnRegisterClass(TTestLinker::StaticClassInfo());
    UnRegisterClass(TTestStyled::StaticClassInfo());
    UnRegisterClass(TTestFrame::StaticClassInfo());
    UnRegisterClass(TTestSubRoot::StaticClassInfo());
}

}  // namespace classes::test
