/*
 * Tests the conversions between 10-byte extended values and double. Values a double holds exactly
 * must convert both ways bit for bit; extended values with more precision or range must round to
 * nearest with ties to even, overflow to infinity, underflow through subnormals to zero, and NaN
 * must stay NaN with the double's payload kept. Results are compared as bit patterns, so -0.0
 * differs from 0.0.
 */
#include "ExtendedFloat.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace classes {
namespace {

using Extended = std::array<uint8_t, ExtendedSize>;

// An extended value from its parts: the 64-bit significand with its explicit
// integer bit, and the sign and biased exponent word.
Extended Make(uint64_t significand, uint16_t signAndExponent) {
    // Little-endian layout: bytes 0 to 7 hold the significand, lowest byte first, and bytes 8 and
    // 9 the sign and exponent word, lowest byte first.
    Extended bytes{};
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(significand >> (8 * i));
    bytes[8] = static_cast<uint8_t>(signAndExponent);
    bytes[9] = static_cast<uint8_t>(signAndExponent >> 8);
    return bytes;
}

// Comparing bits instead of doubles tells 0.0 from -0.0 and makes NaN results comparable.
uint64_t Bits(double value) { return std::bit_cast<uint64_t>(value); }

struct ExactCase {
    const char* Name;
    Extended Bytes;
    double Value;
};

// Values a double holds exactly convert both ways without loss.
const ExactCase ExactCases[] = {
    {"One", Make(0x8000000000000000, 0x3FFF), 1.0},
    {"MinusTwoAndAHalf", Make(0xA000000000000000, 0xC000), -2.5},
    {"Zero", Make(0, 0), 0.0},
    {"NegativeZero", Make(0, 0x8000), -0.0},
    {"Infinity", Make(0x8000000000000000, 0x7FFF), std::numeric_limits<double>::infinity()},
    {"NegativeInfinity", Make(0x8000000000000000, 0xFFFF), -std::numeric_limits<double>::infinity()},
    {"LargestDouble", Make(0xFFFFFFFFFFFFF800, 0x43FE), std::numeric_limits<double>::max()},
    {"SmallestNormal", Make(0x8000000000000000, 0x3C01), std::numeric_limits<double>::min()},
    {"SmallestSubnormal", Make(0x8000000000000000, 0x3BCD), std::numeric_limits<double>::denorm_min()},
    {"LargestSubnormal", Make(0xFFFFFFFFFFFFF000, 0x3C00),
     std::numeric_limits<double>::min() - std::numeric_limits<double>::denorm_min()},
};

// For example, MinusTwoAndAHalf has the sign bit set in 0xC000, an exponent one above One's
// 0x3FFF, so 2, and a significand 0xA0... read as 1.25, giving -2.5.
class ExactExtendedTest : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactExtendedTest, DecodesToTheDouble) {
    EXPECT_EQ(Bits(ExtendedToDouble(GetParam().Bytes)), Bits(GetParam().Value));
}

TEST_P(ExactExtendedTest, EncodesFromTheDouble) { EXPECT_EQ(DoubleToExtended(GetParam().Value), GetParam().Bytes); }

INSTANTIATE_TEST_SUITE_P(Values, ExactExtendedTest, testing::ValuesIn(ExactCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// An extended value and the double it must round to.
struct RoundingCase {
    const char* Name;
    Extended Bytes;
    double Expected;
};

const double One = 1.0;
const double NextAfterOne = std::nextafter(1.0, 2.0);

// Extended has 11 more significand bits than double; what they hold decides
// the rounding, to nearest with ties to even.
const RoundingCase RoundingCases[] = {
    {"HalfTieStaysEven", Make(0x8000000000000400, 0x3FFF), One},
    {"AboveHalfRoundsUp", Make(0x8000000000000401, 0x3FFF), NextAfterOne},
    {"BelowHalfRoundsDown", Make(0x80000000000003FF, 0x3FFF), One},
    {"HalfTieFromOddRoundsUp", Make(0x8000000000000C00, 0x3FFF), std::nextafter(NextAfterOne, 2.0)},
    {"CarryIntoNextPower", Make(0xFFFFFFFFFFFFFC00, 0x3FFF), 2.0},
    {"TooLargeIsInfinity", Make(0x8000000000000000, 0x43FF), std::numeric_limits<double>::infinity()},
    {"RoundingPastLargestIsInfinity", Make(0xFFFFFFFFFFFFFC00, 0x43FE), std::numeric_limits<double>::infinity()},
    {"NegativeTooLarge", Make(0x8000000000000000, 0xC3FF), -std::numeric_limits<double>::infinity()},
    {"QuarterOfSmallestIsZero", Make(0x8000000000000000, 0x3BCB), 0.0},
    {"HalfOfSmallestTiesToZero", Make(0x8000000000000000, 0x3BCC), 0.0},
    {"AboveHalfOfSmallestRoundsUp", Make(0xC000000000000000, 0x3BCC), std::numeric_limits<double>::denorm_min()},
    {"SubnormalCarriesToNormal", Make(0xFFFFFFFFFFFFF800, 0x3C00), std::numeric_limits<double>::min()},
    {"SubnormalRoundsToEven", Make(0x8000000000000800, 0x3C00), std::numeric_limits<double>::min() / 2},
    {"ExtendedDenormalIsZero", Make(0x4000000000000000, 0x0000), 0.0},
    {"UnnormalTakenAtFaceValue", Make(0x4000000000000000, 0x3FFF), 0.5},
};

// With One's exponent, the low 11 significand bits are what double drops: 0x400 is exactly half a
// unit, so 0x...400 ties to the even 1.0, while 0x...C00 ties from an odd last bit and rounds up.
// 0xFFFFFFFFFFFFFC00 keeps 53 ones plus half a unit, so it carries to the next power, which at the
// largest exponent means infinity.
class RoundingExtendedTest : public testing::TestWithParam<RoundingCase> {};

// In the subnormal cases fewer bits stay: at exponent 0x3C00 only 52 are kept, so 0x...800 is half
// a unit there and ties either to even or carry into the smallest normal.
TEST_P(RoundingExtendedTest, RoundsToNearestEven) {
    EXPECT_EQ(Bits(ExtendedToDouble(GetParam().Bytes)), Bits(GetParam().Expected));
}

INSTANTIATE_TEST_SUITE_P(Values, RoundingExtendedTest, testing::ValuesIn(RoundingCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Exponent word 0x7FFF with any significand other than infinity's lone integer bit is NaN,
// including one whose integer bit is clear.
TEST(ExtendedFloatTest, NaNStaysNaN) {
    for (const uint64_t significand : {0xC000000000000000u, 0x8000000000000001u, 0x4000000000000000u}) {
        SCOPED_TRACE(significand);
        EXPECT_TRUE(std::isnan(ExtendedToDouble(Make(significand, 0x7FFF))));
    }
}

// A NaN with payload bits set must keep them through both conversions.
TEST(ExtendedFloatTest, DoubleNaNPayloadSurvivesTheRoundTrip) {
    const double nan = std::bit_cast<double>(uint64_t{0x7FF8000000012345});
    EXPECT_EQ(Bits(ExtendedToDouble(DoubleToExtended(nan))), Bits(nan));
}

}  // namespace
}  // namespace classes
