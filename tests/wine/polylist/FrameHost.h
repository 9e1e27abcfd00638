// The program's application-menu frame for the poly list tests: made from
// its stored form "TTMSFRAME2" the way the program makes it, on a plain form,
// its windows made. The form stays hidden unless a test needs the keyboard
// focus, so that it takes the activation from no other test program. The
// item-select handler the stored form binds, and the poly menu's deselect
// and click events, are noted in order.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "Form.h"
#include "FormValue.h"
#include "Unit2.h"

namespace polylist {

// The frame class with its item-select handler noted; it reads the frame's
// stored form, as no stored form bears its own class's name.
class TObservedFrame : public TTMSFrame2 {
public:
    DECLARE_CLASS_INFO()
    using TTMSFrame2::TTMSFrame2;

    // "select", "deselect" or "click", then the item's name; for the select
    // handler the sender's name follows when it is not the item.
    std::vector<std::string> Events;

private:
    void ObservedItemSelect(classes::TObject* Sender, pack::TCustomItem* Item, bool& Allow);
};

// A form that notes the characters its window is sent.
class TCharacterForm : public vcl::TForm {
public:
    using TForm::TForm;
    std::vector<WPARAM> Characters;

protected:
    void WndProc(vcl::TMessage& message) override;
};

class FrameHost {
public:
    // The form's client area has the frame's stored size unless given another.
    explicit FrameHost(SIZE client = {574, 395});
    ~FrameHost();
    FrameHost(const FrameHost&) = delete;
    FrameHost& operator=(const FrameHost&) = delete;

    TCharacterForm& Form() const { return *FForm; }
    // Shows the form, so that its controls can take the keyboard focus.
    void ShowForm() const;
    TObservedFrame& Frame() const { return *FFrame; }
    pack::TAdvPolyMenu& Menu() const { return *FFrame->AppMenu1; }
    // The frame's child controls' names, bottom first.
    std::vector<std::string> ChildOrder() const;
    // The list in front: the last of the frame's lists in its child order.
    std::string ListInFront() const;
    // The poly menu's entries that are not normal, as "name state".
    std::vector<std::string> MenuStates() const;

private:
    std::unique_ptr<TCharacterForm> FForm;
    TObservedFrame* FFrame = nullptr;
};

// Sets a published value the way a stored form does.
void SetStored(classes::TObject& object, const std::string& property, const classes::FormValue& value);
// The name of an item's state, as stored forms write it.
std::string StateName(pack::TItemState state);
// The centre of the item's rectangle in its list.
POINT CentreOf(const pack::TCustomItem& item);

}  // namespace polylist
