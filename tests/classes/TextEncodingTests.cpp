/*
 * Checks the UTF-8, UTF-16LE and Latin-1 conversions. Well-formed input must be accepted and
 * round-trip unchanged. Every malformed sequence must be refused by the validator and by both
 * conversions out of UTF-8, which report failure with a result that tests false. NextCodePoint is
 * also checked to move its position only when it succeeds.
 */
#include "TextEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace classes {
namespace {

using Bytes = std::vector<uint8_t>;

// Empty text counts as valid. Each other non-ASCII entry is a single multi-byte sequence, so two-,
// three- and four-byte sequences are each accepted at least once.
TEST(TextEncodingTest, AcceptsWellFormedUtf8) {
    for (const char* text :
         {"", "plain", "\xC3\xA9", "\xE2\x82\xAC", "\xEF\xBF\xBF", "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF"}) {
        EXPECT_TRUE(IsValidUtf8(text)) << text;
    }
}

TEST(TextEncodingTest, RejectsMalformedUtf8) {
    const char* const malformed[] = {
        "\x80",              // continuation without a lead byte
        "\xC3",              // sequence cut short
        "\xE2\x82",          // sequence cut short
        "\xC3\x28",          // lead byte followed by ASCII
        "\xC0\xAF",          // overlong '/'
        "\xE0\x80\xAF",      // overlong '/'
        "\xF0\x80\x80\xAF",  // overlong '/'
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // past U+10FFFF
        "\xF8\x88\x80\x80\x80",
        "ok\xFF",
    };
    // Every malformed input must fail all three calls, so neither converter can accept what the
    // validator refuses. PrintToString quotes the bytes readably in a failure message instead of
    // printing them raw.
    for (const char* text : malformed) {
        EXPECT_FALSE(IsValidUtf8(text)) << testing::PrintToString(std::string(text));
        EXPECT_FALSE(Utf8ToUtf16Le(text)) << testing::PrintToString(std::string(text));
        EXPECT_FALSE(Utf8ToLatin1(text)) << testing::PrintToString(std::string(text));
    }
}

// NextCodePoint reads at position and advances it only on success. From 1 it moves over the
// two-byte sequence to 3. On a cut-short sequence it returns nullopt and position stays at 1.
TEST(TextEncodingTest, NextCodePointLeavesThePositionOnFailure) {
    std::size_t position = 1;
    EXPECT_EQ(NextCodePoint("a\xC3\xA9", position), U'\u00E9');
    EXPECT_EQ(position, 3u);
    position = 1;
    EXPECT_EQ(NextCodePoint("a\xC3", position), std::nullopt);
    EXPECT_EQ(position, 1u);
}

struct Utf16Case {
    Bytes Utf16;
    std::string Utf8;
};

// Each pair is checked in both directions, so the UTF-16 side is little-endian code units, low
// byte first. The four-byte entries hold two units that must become one UTF-8 sequence.
TEST(TextEncodingTest, ConvertsUtf16BothWays) {
    const Utf16Case cases[] = {
        {{}, ""},
        {{'A', 0}, "A"},
        {{0xE9, 0x00}, "\xC3\xA9"},
        {{0xAC, 0x20}, "\xE2\x82\xAC"},
        {{0xFF, 0xFF}, "\xEF\xBF\xBF"},
        {{0x3D, 0xD8, 0x00, 0xDE}, "\xF0\x9F\x98\x80"},
        {{0xFF, 0xDB, 0xFF, 0xDF}, "\xF4\x8F\xBF\xBF"},
    };
    for (const Utf16Case& c : cases) {
        EXPECT_EQ(Utf16LeToUtf8(c.Utf16), c.Utf8);
        EXPECT_EQ(Utf8ToUtf16Le(c.Utf8), c.Utf16);
    }
}

// Only a high unit followed by a low one may form a pair. Every other arrangement listed must make
// the conversion fail rather than pass a lone unit through.
TEST(TextEncodingTest, RejectsUnpairedSurrogates) {
    const Bytes cases[] = {
        {0x00, 0xD8},              // high at the end
        {0x00, 0xDC},              // low alone
        {0x00, 0xDC, 0x00, 0xD8},  // the pair reversed
        {0x00, 0xD8, 'A', 0x00},   // high followed by a normal unit
        {0x00, 0xD8, 0x00, 0xD8},  // two highs
    };
    for (const Bytes& utf16 : cases) EXPECT_FALSE(Utf16LeToUtf8(utf16)) << testing::PrintToString(utf16);
}

// All 256 byte values must become valid UTF-8 and come back unchanged. The last check shows each
// byte above 127 taking two UTF-8 bytes.
TEST(TextEncodingTest, Latin1RoundTripsEveryByte) {
    Bytes all(256);
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint8_t>(i);
    const std::string utf8 = Latin1ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_EQ(Utf8ToLatin1(utf8), all);
    EXPECT_EQ(Latin1ToUtf8(Bytes{0xE9, 0xFF}), "\xC3\xA9\xC3\xBF");
}

// Utf8ToLatin1 must fail on valid UTF-8 whose characters lie past the Latin-1 range rather than
// truncate them.
TEST(TextEncodingTest, Latin1CannotHoldLaterCharacters) {
    EXPECT_FALSE(Utf8ToLatin1("\xC4\x80"));  // U+0100
    EXPECT_FALSE(Utf8ToLatin1("\xE2\x82\xAC"));
}

}  // namespace
}  // namespace classes
