#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tovrelin {

/// The shortest decimal text that reads back as `value`: never an exponent, and "." whatever the locale.
std::string numberText(float value);
std::string numberText(double value);

/// Reads a decimal integer, allowing white space around it and a sign. Absent for any other text.
std::optional<std::int32_t> parseInt32(std::string_view text);

/// Truncates toward zero. Where a plain cast would be undefined it saturates, and not-a-number gives 0.
template <std::signed_integral Integer, std::floating_point Float>
Integer truncateTo(Float value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<Float>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<Float>(Limits::min())) {
        return Limits::min();
    }
    return static_cast<Integer>(value);
}

} // namespace tovrelin
