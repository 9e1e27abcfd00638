// What the framework knows of an exception in flight, and the texts of the
// two boxes that report exceptions.
#pragma once

#include <string>

namespace vcl {

struct ExceptionInfo {
    std::string ClassName;
    std::string Message;
    const void* Address = nullptr;  // where it was raised, when known
};

// Describes the exception being handled; call it only inside a handler.
ExceptionInfo CurrentExceptionInfo();

// The text of the application's error box: the message, with a full stop
// added when it is not empty and its last character sorts after ".".
std::string ApplicationErrorText(const std::string& message);

// The text of the last-chance box:
// "Exception <class> in module <module> at <address>.\r\n<message>[.]\r\n".
std::string LastChanceText(const ExceptionInfo& info, const std::string& moduleName, const void* moduleAddress);

}  // namespace vcl
