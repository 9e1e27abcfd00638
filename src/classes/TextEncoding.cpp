/*
 * Strict UTF-8 decoding and encoding, and conversions between UTF-8 and the Latin-1 and UTF-16LE
 * byte forms. NextCodePoint is the one decoder: IsValidUtf8 and both Utf8To* converters step
 * through the text with it. AppendUtf8 is the one encoder, shared by both *ToUtf8 converters.
 */
#include "TextEncoding.h"

namespace classes {

namespace {

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Low byte first, then high; unit must fit in 16 bits.
void AppendUtf16Le(std::vector<uint8_t>& bytes, char32_t unit) {
    bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
}

}  // namespace

std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& position) {
    if (position >= text.size()) return std::nullopt;
    const auto lead = static_cast<uint8_t>(text[position]);
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    std::size_t length;
    char32_t codePoint;
    char32_t smallest;  // anything below is an overlong form
    // Lead bytes 0x80 to 0xC1 and from 0xF5 start no valid sequence: they are continuation bytes,
    // or leads whose every sequence would be overlong or past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // Written as a subtraction so the check cannot overflow; position < size holds here.
    if (text.size() - position < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto continuation = static_cast<uint8_t>(text[position + i]);
        if ((continuation & 0xC0) != 0x80) return std::nullopt;
        codePoint = (codePoint << 6) | (continuation & 0x3F);
    }
    // E0 80 80 decodes to 0, below 0x800, and is refused as overlong; ED A0 80 decodes to the
    // surrogate 0xD800 and F4 90 80 80 to 0x110000, both refused.
    if (codePoint < smallest || !IsScalarValue(codePoint)) return std::nullopt;
    position += length;
    return codePoint;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t position = 0;
    while (position < text.size()) {
        if (!NextCodePoint(text, position)) return false;
    }
    return true;
}

bool IsScalarValue(char32_t codePoint) {
    return codePoint <= 0x10FFFF && !IsHighSurrogate(codePoint) && !IsLowSurrogate(codePoint);
}

// The caller must pass a scalar value; e.g. U+00E9 gives 0xC3 0xA9.
void AppendUtf8(std::string& text, char32_t codePoint) {
    const auto put = [&text](char32_t byte) { text.push_back(static_cast<char>(byte)); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

// Every byte is its own code point below U+0100, so this cannot fail; bytes from 0x80 take two
// UTF-8 bytes.
std::string Latin1ToUtf8(std::span<const uint8_t> latin1) {
    std::string text;
    text.reserve(latin1.size());
    for (const uint8_t byte : latin1) AppendUtf8(text, byte);
    return text;
}

std::optional<std::vector<uint8_t>> Utf8ToLatin1(std::string_view utf8) {
    std::vector<uint8_t> latin1;
    latin1.reserve(utf8.size());
    std::size_t position = 0;
    while (position < utf8.size()) {
        const auto codePoint = NextCodePoint(utf8, position);
        // E.g. "é" (C3 A9) becomes 0xE9, while "€" at U+20AC has no Latin-1 byte.
        if (!codePoint || *codePoint > 0xFF) return std::nullopt;
        latin1.push_back(static_cast<uint8_t>(*codePoint));
    }
    return latin1;
}

std::optional<std::string> Utf16LeToUtf8(std::span<const uint8_t> utf16le) {
    const auto unitAt = [utf16le](std::size_t index) {
        return static_cast<char32_t>(utf16le[2 * index] | (utf16le[2 * index + 1] << 8));
    };
    const std::size_t units = utf16le.size() / 2;
    std::string text;
    text.reserve(units);
    for (std::size_t i = 0; i < units; ++i) {
        char32_t codePoint = unitAt(i);
        if (IsHighSurrogate(codePoint)) {
            if (i + 1 == units || !IsLowSurrogate(unitAt(i + 1))) return std::nullopt;
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the low unit is consumed
            // too.
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00);
            ++i;
        } else if (IsLowSurrogate(codePoint)) {
            return std::nullopt;
        }
        AppendUtf8(text, codePoint);
    }
    return text;
}

std::optional<std::vector<uint8_t>> Utf8ToUtf16Le(std::string_view utf8) {
    std::vector<uint8_t> bytes;
    // Each UTF-8 byte yields at most two output bytes, so this covers the result.
    bytes.reserve(2 * utf8.size());
    std::size_t position = 0;
    while (position < utf8.size()) {
        const auto codePoint = NextCodePoint(utf8, position);
        if (!codePoint) return std::nullopt;
        if (*codePoint < 0x10000) {
            AppendUtf16Le(bytes, *codePoint);
        } else {
            // U+1F600: offset 0xF600 gives 0xD83D and 0xDE00, written as 3D D8 00 DE.
            const char32_t offset = *codePoint - 0x10000;
            AppendUtf16Le(bytes, 0xD800 + (offset >> 10));
            AppendUtf16Le(bytes, 0xDC00 + (offset & 0x3FF));
        }
    }
    return bytes;
}

}  // namespace classes
