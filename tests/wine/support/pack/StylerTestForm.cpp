/*
 * Gives the test form and the three test controls their class info, registers the controls with
 * their factories, routes Escape typed on the probe to its top-level window, and reads a text form
 * into a new test form.
 */
#include "StylerTestForm.h"

#include "ClassInfo.h"
#include "FormLoader.h"
#include "PackUnits.h"
#include "TextFormParser.h"

#include "ClassRegistry.h"

namespace stylers_test {

const classes::TClassInfo& TStylerTestForm::StaticClassInfo() {
    // Given no factory, unlike the three controls below; ReadTestForm makes the form itself.
    static const classes::TClassInfo info("TStylerTestForm", &TForm::StaticClassInfo());
    return info;
}

const classes::TClassInfo& TTestCaptionHost::StaticClassInfo() {
    static const classes::TClassInfo info("TTestCaptionHost", &TWinControl::StaticClassInfo(),
                                          classes::FactoryOf<TTestCaptionHost>());
    return info;
}

const classes::TClassInfo& TTestFrame::StaticClassInfo() {
    static const classes::TClassInfo info("TTestFrame", &TWinControl::StaticClassInfo(),
                                          classes::FactoryOf<TTestFrame>());
    return info;
}

const classes::TClassInfo& TStyleProbe::StaticClassInfo() {
    static const classes::TClassInfo info("TStyleProbe", &TWinControl::StaticClassInfo(),
                                          classes::FactoryOf<TStyleProbe>());
    return info;
}

void TStyleProbe::WndProc(vcl::TMessage& message) {
    // Escape is sent to the root window, and that window's result becomes this message's result;
    // other messages take the usual path.
    if (message.Msg == WM_CHAR && message.WParam == VK_ESCAPE)
        message.Result = SendMessageW(GetAncestor(Handle(), GA_ROOT), WM_CHAR, VK_ESCAPE, message.LParam);
    else
        TWinControl::WndProc(message);
}

std::unique_ptr<TStylerTestForm> ReadTestForm(std::string_view text) {
    pack::RegisterPackClasses();
    for (const classes::TClassInfo* info :
         {&TTestCaptionHost::StaticClassInfo(), &TTestFrame::StaticClassInfo(), &TStyleProbe::StaticClassInfo()})
        classes::RegisterClass(*info);
    // Made without its construction proper, which would look for a stored form of its own.
    auto form = std::make_unique<TStylerTestForm>(nullptr);
    // The registrations above come first, so the test classes named in the stored form can be
    // resolved.
    classes::ReadRootComponent(*form, classes::ParseTextForm(text, {}));
    return form;
}

}  // namespace stylers_test
