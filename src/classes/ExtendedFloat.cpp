#include "ExtendedFloat.h"

#include <bit>

namespace classes {

namespace {

// Extended: sign bit, 15-bit exponent biased by 16383, 64-bit significand
// whose top bit is the integer bit. Double: sign bit, 11-bit exponent biased
// by 1023, 52 fraction bits after an implicit integer bit.
constexpr int ExtendedBias = 16383;
constexpr int DoubleBias = 1023;
constexpr uint16_t ExtendedMaxExponent = 0x7FFF;
constexpr uint64_t DoubleSignBit = uint64_t{1} << 63;
constexpr uint64_t DoubleExponentMask = uint64_t{0x7FF} << 52;
constexpr uint64_t DoubleFractionMask = (uint64_t{1} << 52) - 1;
constexpr uint64_t DoubleQuietBit = uint64_t{1} << 51;
constexpr uint64_t IntegerBit = uint64_t{1} << 63;
// Significand bits that do not fit a double's 53.
constexpr int DroppedBits = 11;

// Shifts right by 1..64 bits, rounding to nearest with ties to even.
uint64_t ShiftRightRounded(uint64_t value, int shift) {
    if (shift >= 64) {
        // Everything goes; only more than half of the lowest unit rounds up.
        return shift == 64 && value > IntegerBit ? 1 : 0;
    }
    const uint64_t kept = value >> shift;
    const uint64_t rest = value & ((uint64_t{1} << shift) - 1);
    const uint64_t half = uint64_t{1} << (shift - 1);
    const bool roundUp = rest > half || (rest == half && (kept & 1) != 0);
    return kept + (roundUp ? 1 : 0);
}

}  // namespace

double ExtendedToDouble(std::span<const uint8_t, ExtendedSize> bytes) {
    uint64_t significand = 0;
    for (int i = 7; i >= 0; --i) significand = (significand << 8) | bytes[i];
    const uint16_t signAndExponent = static_cast<uint16_t>(bytes[8] | (bytes[9] << 8));
    const uint64_t sign = (signAndExponent & 0x8000) != 0 ? DoubleSignBit : 0;
    const uint16_t exponentField = signAndExponent & 0x7FFF;

    if (exponentField == ExtendedMaxExponent) {
        const uint64_t fraction = significand & ~IntegerBit;
        if (fraction == 0) return std::bit_cast<double>(sign | DoubleExponentMask);
        return std::bit_cast<double>(sign | DoubleExponentMask | DoubleQuietBit | (fraction >> DroppedBits));
    }
    if (significand == 0) return std::bit_cast<double>(sign);

    // The value is significand * 2^(exponent - 63); denormals use the
    // smallest exponent, and a cleared integer bit is taken at face value.
    // Normalising puts the leading one in bit 63, so the value is 1.f * 2^exponent.
    const int leadingZeros = std::countl_zero(significand);
    significand <<= leadingZeros;
    int exponent = (exponentField == 0 ? 1 : exponentField) - ExtendedBias - leadingZeros;

    if (exponent > DoubleBias) return std::bit_cast<double>(sign | DoubleExponentMask);
    if (exponent >= 1 - DoubleBias) {
        uint64_t mantissa = ShiftRightRounded(significand, DroppedBits);
        if (mantissa >> 53 != 0) {  // rounding carried into a new bit
            mantissa >>= 1;
            ++exponent;
            if (exponent > DoubleBias) return std::bit_cast<double>(sign | DoubleExponentMask);
        }
        const auto biased = static_cast<uint64_t>(exponent + DoubleBias);
        return std::bit_cast<double>(sign | (biased << 52) | (mantissa & DoubleFractionMask));
    }
    // Subnormal: counted in units of 2^-1074. A carry into bit 52 yields the
    // smallest normal number, whose bit pattern is exactly that.
    const int shift = DroppedBits + (1 - DoubleBias - exponent);
    return std::bit_cast<double>(sign | ShiftRightRounded(significand, shift));
}

std::array<uint8_t, ExtendedSize> DoubleToExtended(double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    const uint16_t sign = (bits & DoubleSignBit) != 0 ? 0x8000 : 0;
    const auto exponentField = static_cast<int>((bits & DoubleExponentMask) >> 52);
    const uint64_t fraction = bits & DoubleFractionMask;

    uint64_t significand = 0;
    int biasedExponent = 0;
    if (exponentField == 0x7FF) {
        significand = IntegerBit | (fraction << DroppedBits);
        biasedExponent = ExtendedMaxExponent;
    } else if (exponentField != 0) {
        significand = IntegerBit | (fraction << DroppedBits);
        biasedExponent = exponentField - DoubleBias + ExtendedBias;
    } else if (fraction != 0) {
        // A double subnormal is a normal number in the wider exponent range.
        const int leadingZeros = std::countl_zero(fraction);
        significand = fraction << leadingZeros;
        biasedExponent = (63 - leadingZeros) - 1074 + ExtendedBias;
    }

    std::array<uint8_t, ExtendedSize> bytes{};
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(significand >> (8 * i));
    const auto signAndExponent = static_cast<uint16_t>(sign | biasedExponent);
    bytes[8] = static_cast<uint8_t>(signAndExponent & 0xFF);
    bytes[9] = static_cast<uint8_t>(signAndExponent >> 8);
    return bytes;
}

}  // namespace classes
