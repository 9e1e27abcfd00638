// A small set of component classes for the object model and form loader
// tests. Each of them writes what happens to it (created, placed on a
// parent, every setter call, links, Loaded, destruction...) into one shared
// journal, so the tests can check the order in which things happened
// instead of assuming it.
#pragma once

#include "ClassInfo.h"
#include "Collection.h"
#include "Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace classes::test {

// The journal of what the test components did, oldest first.
std::vector<std::string>& Journal();
void Note(const std::string& entry);
// Runs check right after the entry is noted, so a test can look at the
// objects at that very moment. Each check runs once.
void WhenNoted(const std::string& entry, std::function<void()> check);
// Empties the journal and reports checks whose entry never came.
void ResetJournal();

// How the journal names a component: by its name, or "(TClass)" while it has none.
std::string Who(const TObject* object);

using TNotifyEvent = std::function<void(TObject* sender)>;

class TTestPanel;
class TTestLinker;
class TTestStyled;
class TTestFrame;
class TTestSubRoot;

// A form: the root that stored forms are read into. It publishes a field for
// each component name the tests use, and the methods events may name.
class TTestRoot : public TComponent {
public:
    DECLARE_CLASS_INFO()
    explicit TTestRoot(TComponent* owner) : TComponent(owner) {}
    ~TTestRoot() override;

    TTestPanel* Panel1 = nullptr;
    TTestPanel* Panel2 = nullptr;
    TTestPanel* Button1 = nullptr;
    TTestLinker* Linker1 = nullptr;
    TTestLinker* Linker2 = nullptr;
    TTestLinker* Linker3 = nullptr;
    TTestStyled* Styled1 = nullptr;
    TTestFrame* Frame1 = nullptr;
    TTestSubRoot* Sub1 = nullptr;

    void SetCaption(const std::string& caption);
    TTestPanel* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TTestPanel* control);

    // Published methods.
    void PanelClick(TObject* sender);
    void ButtonClick(TObject* sender);
    void CountChanged(int count);  // not a TNotifyEvent: no OnClick may name it

    void Loaded() override;
    void ReadingFinished() override;

protected:
    void Notification(TComponent* component, Operation operation) override;

private:
    TTestPanel* FActiveControl = nullptr;
};

// A control that other components can be placed on.
class TTestPanel : public TComponent {
public:
    DECLARE_CLASS_INFO()
    explicit TTestPanel(TComponent* owner) : TComponent(owner) {}
    ~TTestPanel() override;

    void Construct() override;
    void SetParentComponent(TComponent* parent) override;
    void Loaded() override;

    TComponent* Parent() const { return FParent; }
    const std::vector<TTestPanel*>& Controls() const { return FControls; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    void SetOnClick(TNotifyEvent handler);
    void Click();

private:
    TComponent* FParent = nullptr;
    std::vector<TTestPanel*> FControls;
    std::string FCaption;
    TNotifyEvent FOnClick;
};

// Refers to other components; clears a reference when told its component goes.
class TTestLinker : public TComponent {
public:
    DECLARE_CLASS_INFO()
    explicit TTestLinker(TComponent* owner) : TComponent(owner) {}
    ~TTestLinker() override;

    void Construct() override;
    void SetParentComponent(TComponent* parent) override;
    void Loaded() override;

    TComponent* Target() const { return FTarget; }
    // Also asks to hear of the target's destruction, which may be in another owner.
    void SetTarget(TComponent* target);
    TTestPanel* Panel() const { return FPanel; }
    void SetPanel(TTestPanel* panel);

protected:
    void Notification(TComponent* component, Operation operation) override;

private:
    TComponent* FTarget = nullptr;
    TTestPanel* FPanel = nullptr;
};

// A nested object ("Font.Name") of a styled component.
class TTestFont : public TPersistent {
public:
    DECLARE_CLASS_INFO()
    explicit TTestFont(TComponent& owner) : FOwner(owner) {}

    const std::string& Name() const { return FName; }
    void SetName(const std::string& name);
    void SetSize(int size);
    TComponent* Link() const { return FLink; }
    void SetLink(TComponent* link);
    void ClearLink() { FLink = nullptr; }

private:
    TComponent& FOwner;
    std::string FName;
    TComponent* FLink = nullptr;
};

class TTestItem : public TCollectionItem {
public:
    DECLARE_CLASS_INFO()
    explicit TTestItem(TCollection& collection) : TCollectionItem(collection) {}

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    int Value() const { return FValue; }
    void SetValue(int value);
    TComponent* Link() const { return FLink; }
    void SetLink(TComponent* link);

private:
    std::string Who() const;

    std::string FCaption;
    int FValue = 0;
    TComponent* FLink = nullptr;
};

class TTestItems : public TCollection {
public:
    DECLARE_CLASS_INFO()
    explicit TTestItems(TComponent& owner) : TCollection(ItemsOf<TTestItem>()), FOwner(owner) {}
    TComponent& Owner() const { return FOwner; }
    TTestItem* Item(int index) const { return static_cast<TTestItem*>(Items(index)); }

private:
    TComponent& FOwner;
};

enum class TTestMode { mdOne, mdTwo, mdThree };
enum class TTestOption { opA, opB, opC };

// A component with a value property of every kind, a nested object and a collection.
class TTestStyled : public TComponent {
public:
    DECLARE_CLASS_INFO()
    explicit TTestStyled(TComponent* owner);
    ~TTestStyled() override;

    void Construct() override;
    void SetParentComponent(TComponent* parent) override;
    void Loaded() override;

    void SetCount(int count);
    void SetColor(int32_t color);
    void SetEnabled(bool enabled);
    void SetText(const std::string& text);
    void SetMode(TTestMode mode);
    void SetOptions(SetOf<TTestOption> options);
    void SetData(const std::vector<uint8_t>& data);
    void SetRatio(double ratio);
    TTestFont* Font() const { return FFont.get(); }
    TTestItems* Items() const { return FItems.get(); }

protected:
    void Notification(TComponent* component, Operation operation) override;

private:
    std::unique_ptr<TTestFont> FFont;
    std::unique_ptr<TTestItems> FItems;
};

// A panel that makes an internal component, named "Inner", when it is
// constructed; it is published as "Inner" and is one of its SubComponents.
class TTestFrame : public TTestPanel {
public:
    DECLARE_CLASS_INFO()
    explicit TTestFrame(TComponent* owner) : TTestPanel(owner) {}

    void Construct() override;
    std::vector<TComponent*> SubComponents() const override {
        return FInner ? std::vector<TComponent*>{FInner} : std::vector<TComponent*>{};
    }
    TTestPanel* Inner() const { return FInner; }

protected:
    void Notification(TComponent* component, Operation operation) override;

private:
    TTestPanel* FInner = nullptr;
};

// A root of its own embedded in another: like a frame, it reads its own
// stored form (Stored) while it is being constructed, which may be in the
// middle of reading the form that embeds it.
class TTestSubRoot : public TTestPanel {
public:
    DECLARE_CLASS_INFO()
    explicit TTestSubRoot(TComponent* owner) : TTestPanel(owner) {}

    static std::string Stored;
    void Construct() override;
    void ReadingFinished() override;
    void MenuClick(TObject* sender);
};

// Registers the test component classes for as long as it lives.
class TestClassesRegistered {
public:
    TestClassesRegistered();
    ~TestClassesRegistered();
    TestClassesRegistered(const TestClassesRegistered&) = delete;
    TestClassesRegistered& operator=(const TestClassesRegistered&) = delete;
};

}  // namespace classes::test
