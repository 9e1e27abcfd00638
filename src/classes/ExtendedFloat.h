// The 10-byte x87 extended-precision float of the Extended value kind,
// converted bit by bit so that every platform gets the same result whatever
// its long double is.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace classes {

inline constexpr std::size_t ExtendedSize = 10;

// Rounds to the nearest double, ties to even; too large becomes infinity, too
// small zero. NaNs stay NaNs with as much of their payload as fits.
double ExtendedToDouble(std::span<const uint8_t, ExtendedSize> bytes);

// Exact: every double, NaN payloads included, has an extended equivalent.
std::array<uint8_t, ExtendedSize> DoubleToExtended(double value);

}  // namespace classes
