// Conversions between the character encodings a form stream holds (Latin-1,
// UTF-16LE and UTF-8) and the UTF-8 the rest of the program works in. Every
// decoder is strict: overlong forms, surrogates encoded in UTF-8, code points
// past U+10FFFF and unpaired UTF-16 surrogates are rejected, never repaired.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace classes {

// Decodes the code point starting at text[position] and moves position past
// it; returns nothing, leaving position alone, if no valid sequence starts there.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& position);

bool IsValidUtf8(std::string_view text);

// Whether the value is a Unicode scalar value: not a surrogate, not past U+10FFFF.
bool IsScalarValue(char32_t codePoint);

// Appends a scalar value as UTF-8.
void AppendUtf8(std::string& text, char32_t codePoint);

std::string Latin1ToUtf8(std::span<const uint8_t> latin1);

// Nothing when the text is not valid UTF-8 or holds characters past U+00FF.
std::optional<std::vector<uint8_t>> Utf8ToLatin1(std::string_view utf8);

// Nothing when the bytes hold an unpaired surrogate; the byte count must be even.
std::optional<std::string> Utf16LeToUtf8(std::span<const uint8_t> utf16le);

// Nothing when the text is not valid UTF-8.
std::optional<std::vector<uint8_t>> Utf8ToUtf16Le(std::string_view utf8);

}  // namespace classes
