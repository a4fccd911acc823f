#include "base/Numbers.h"

#include "base/Text.h"

#include <array>
#include <charconv>

namespace tovrelin {
namespace {

template <class Float>
std::string shortestFixedText(Float value) {
    std::array<char, 400> buffer{}; // the longest double in fixed form takes 327 characters
    const auto result = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed);
    return {buffer.data(), result.ptr};
}

} // namespace

std::string numberText(float value) {
    return shortestFixedText(value);
}

std::string numberText(double value) {
    return shortestFixedText(value);
}

std::optional<std::int32_t> parseInt32(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace tovrelin
