// Conversions between the framework's UTF-8 strings and the UTF-16 strings of the Windows API.
#pragma once

#include <string>
#include <string_view>

namespace vcl {

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

}  // namespace vcl
