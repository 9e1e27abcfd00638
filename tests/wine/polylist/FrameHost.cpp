/*
 * Supplies the harness the poly list tests share. The frame's class info registers
 * ObservedItemSelect under the handler name AdvVerticalPolyList2ItemSelect; that method records
 * each select and then hands it to the frame's own handler, so the frame still switches pages.
 * FrameHost builds a hidden form of the given client size, creates the frame on it with windows
 * made, then attaches deselect and click recorders to the poly menu, so they run after
 * construction's select. The remaining helpers read the frame's child order, the list in front,
 * the menu states, stored property values, state names and item centres.
 */
#include "FrameHost.h"

#include "ClassInfo.h"
#include "PackUnits.h"
#include "Properties.h"

namespace polylist {

const classes::TClassInfo& TObservedFrame::StaticClassInfo() {
    // The lambda runs once, the first time the class info is asked for, and every later call
    // returns the same object.
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TObservedFrame", &TTMSFrame2::StaticClassInfo(), classes::FactoryOf<TObservedFrame>());
        c.Add(classes::Method("AdvVerticalPolyList2ItemSelect", &TObservedFrame::ObservedItemSelect));
        return c;
    }();
    return info;
}

void TObservedFrame::ObservedItemSelect(classes::TObject* Sender, pack::TCustomItem* Item, bool& Allow) {
    // The event is recorded before the frame's handler runs, so it appears even when that handler
    // changes nothing.
    Events.push_back("select " + Item->Name() + (Sender == Item ? "" : " from another sender"));
    AdvVerticalPolyList2ItemSelect(Sender, Item, Allow);
}

void TCharacterForm::WndProc(vcl::TMessage& message) {
    // Only WM_CHAR is recorded, and the message still goes on to the form's normal handling.
    if (message.Msg == WM_CHAR) Characters.push_back(message.WParam);
    TForm::WndProc(message);
}

FrameHost::FrameHost(SIZE client) : FForm(std::make_unique<TCharacterForm>(nullptr)) {
    // The pack's classes are registered before the frame is created from its stored form.
    pack::RegisterPackClasses();
    // The outer bounds are set first and then the client size is fixed exactly, so the frame's
    // area is the given size whatever the border takes.
    FForm->SetBounds(40, 40, client.cx + 40, client.cy + 60);
    FForm->SetClientWidth(client.cx);
    FForm->SetClientHeight(client.cy);
    // The frame is created with the form as its owner and written into FFrame.
    classes::CreateComponent<TObservedFrame>(FForm.get(), FFrame);
    FFrame->SetParent(FForm.get());
    FFrame->SetBounds(0, 0, client.cx, client.cy);
    // Windows are made without showing the form, so tests can send messages straight to handles.
    FForm->HandleNeeded();
    pack::TAdvPolyMenu& menu = Menu();
    // Attached after creation, so the construction's select is recorded but no deselect from it
    // is.
    menu.SetOnItemDeSelect([this](classes::TObject*, pack::TCustomItem* item, bool&) {
        FFrame->Events.push_back("deselect " + item->Name());
    });
    menu.SetOnItemClick(
        [this](classes::TObject*, pack::TCustomItem* item) { FFrame->Events.push_back("click " + item->Name()); });
}

FrameHost::~FrameHost() = default;

void FrameHost::ShowForm() const { FForm->Show(); }

std::vector<std::string> FrameHost::ChildOrder() const {
    std::vector<std::string> names;
    for (int i = 0; i < FFrame->ControlCount(); ++i) names.push_back(FFrame->Controls(i)->Name());
    return names;
}

std::string FrameHost::ListInFront() const {
    // Scans from the top of the child order and skips the menu. It returns "none" only when the
    // menu is the sole child.
    for (int i = FFrame->ControlCount() - 1; i >= 0; --i)
        if (FFrame->Controls(i) != FFrame->AppMenu1) return FFrame->Controls(i)->Name();
    return "none";
}

std::vector<std::string> FrameHost::MenuStates() const {
    // Entries are listed in index order, so WedgeItem7 comes before ImageTextItem6 whatever the
    // order they changed in.
    std::vector<std::string> states;
    for (int i = 0; i < Menu().ItemCount(); ++i)
        if (const pack::TCustomItem* item = Menu().Items(i); item->State() != pack::TItemState::isNormal)
            states.push_back(item->Name() + " " + StateName(item->State()));
    return states;
}

void SetStored(classes::TObject& object, const std::string& property, const classes::FormValue& value) {
    object.ClassInfo().FindProperty(property)->Assign(object, value);
}

// Looks up the table by the enum's numeric value.
std::string StateName(pack::TItemState state) { return pack::ItemStateNames[static_cast<int>(state)].Name; }

POINT CentreOf(const pack::TCustomItem& item) {
    // Integer halves of the item's rectangle in its list's coordinates.
    const RECT r = item.List()->ItemRect(item);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace polylist
