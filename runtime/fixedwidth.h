#pragma once

#include "checked.h"

#include <cmath>
#include <cstdint>
#include <limits>

// Fixed-width integer arithmetic that reports overflow instead of wrapping.
namespace peerwise {

constexpr Checked<std::int32_t> Subtract32(std::int32_t a, std::int32_t b)
{
    std::int32_t result = 0;
    if (__builtin_sub_overflow(a, b, &result))
        return b < 0 ? Overflow::AboveRange : Overflow::BelowRange;
    return result;
}

constexpr Checked<std::int32_t> Multiply32(std::int32_t a, std::int32_t b)
{
    std::int32_t result = 0;
    if (__builtin_mul_overflow(a, b, &result))
        return (a < 0) != (b < 0) ? Overflow::BelowRange : Overflow::AboveRange;
    return result;
}

constexpr Checked<std::int16_t> NarrowTo16(std::int32_t value)
{
    if (value > std::numeric_limits<std::int16_t>::max())
        return Overflow::AboveRange;
    if (value < std::numeric_limits<std::int16_t>::min())
        return Overflow::BelowRange;
    return static_cast<std::int16_t>(value);
}

constexpr Checked<std::int16_t> Add16(std::int16_t a, std::int16_t b)
{
    // Both operands promote to int, so the sum itself cannot overflow.
    return NarrowTo16(std::int32_t{a} + std::int32_t{b});
}

// Rounds to the nearest integer, a value exactly halfway going to the even neighbour,
// whatever the floating-point environment's rounding mode. A value that is not a number
// has no nearest integer and counts as below the range.
inline Checked<std::int32_t> RoundToInt32(double value)
{
    if (std::isnan(value))
        return Overflow::BelowRange;
    const double floor = std::floor(value);
    const double fraction = value - floor; // exact for every finite double
    double rounded = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0))
        rounded = floor + 1.0;
    if (rounded >= 2147483648.0)
        return Overflow::AboveRange;
    if (rounded < -2147483648.0)
        return Overflow::BelowRange;
    return static_cast<std::int32_t>(rounded);
}

} // namespace peerwise
