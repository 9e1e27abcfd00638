// The exception classes of the framework. Every error the framework raises
// derives from Exception, which carries a UTF-8 message and knows its own
// class name, so the application's error boxes can show both.
#pragma once

#include <string>

namespace classes {

class Exception {
public:
    explicit Exception(std::string message);
    virtual ~Exception() = default;

    const std::string& Message() const { return FMessage; }
    virtual const char* ClassName() const { return "Exception"; }
    // Where the exception object was made: the code address the error boxes report.
    const void* RaiseAddress() const { return FRaiseAddress; }

private:
    std::string FMessage;
    const void* FRaiseAddress;
};

// Declares an exception class with its own name below a parent class.
#define CLASSES_DECLARE_EXCEPTION(Name, Parent)                  \
    class Name : public Parent {                                 \
    public:                                                      \
        using Parent::Parent;                                    \
        const char* ClassName() const override { return #Name; } \
    }

// Raised to leave an operation silently: the application drops it unreported.
CLASSES_DECLARE_EXCEPTION(EAbort, Exception);
CLASSES_DECLARE_EXCEPTION(EConvertError, Exception);
CLASSES_DECLARE_EXCEPTION(EOutOfResources, Exception);
CLASSES_DECLARE_EXCEPTION(EStreamError, Exception);
CLASSES_DECLARE_EXCEPTION(EFilerError, EStreamError);
CLASSES_DECLARE_EXCEPTION(EReadError, EFilerError);
CLASSES_DECLARE_EXCEPTION(EClassNotFound, EFilerError);
CLASSES_DECLARE_EXCEPTION(EResNotFound, Exception);
CLASSES_DECLARE_EXCEPTION(EParserError, Exception);
CLASSES_DECLARE_EXCEPTION(EComponentError, Exception);
CLASSES_DECLARE_EXCEPTION(EInvalidOperation, Exception);

}  // namespace classes
