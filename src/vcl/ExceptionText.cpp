/*
 * Turns the exception being handled into a class name, a message and a raise address, then builds
 * the two report texts from them. Framework exceptions report their own class name and address.
 * Other exceptions are named through the C++ ABI demangler.
 */
#include "ExceptionText.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "Exceptions.h"

namespace vcl {

namespace {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so std::free releases it. On failure the status is
    // nonzero and the raw type name is used instead.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? name.get() : type.name();
}

}  // namespace

ExceptionInfo CurrentExceptionInfo() {
    try {
        // Rethrowing sorts the exception in flight by type; with none in flight the program
        // terminates.
        throw;
    } catch (const classes::Exception& e) {
        return {e.ClassName(), e.Message(), e.RaiseAddress()};
    } catch (const std::exception& e) {
        return {Demangled(typeid(e)), e.what(), nullptr};
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        // If no type can be found, the name falls back to "Exception".
        return {type ? Demangled(*type) : "Exception", "Unknown exception", nullptr};
    }
}

std::string ApplicationErrorText(const std::string& message) {
    // For example, "Disk full" becomes "Disk full.", "Done!" stays as it is because '!' sorts
    // before '.', and "Why?" becomes "Why?.". The unsigned cast makes non-ASCII last bytes count
    // as greater.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

std::string LastChanceText(const ExceptionInfo& info, const std::string& moduleName, const void* moduleAddress) {
    // The buffer holds two hex digits per pointer byte plus the terminator: 17 characters on
    // 64-bit.
    char address[2 * sizeof(void*) + 1];
    std::snprintf(address, sizeof address, "%0*llX", static_cast<int>(2 * sizeof(void*)),
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(moduleAddress)));
    // Unlike ApplicationErrorText, any last character other than '.' gets a full stop.
    const bool addStop = !info.Message.empty() && info.Message.back() != '.';
    return "Exception " + info.ClassName + " in module " + moduleName + " at " + address + ".\r\n" + info.Message +
           (addStop ? "." : "") + "\r\n";
}

}  // namespace vcl
