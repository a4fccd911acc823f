#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovrelin {

/// A text argument for which being absent differs from being empty.
using OptionalText = std::optional<std::string_view>;

/// `text` with U+FFFD in place of every sequence that is not UTF-8.
std::string toValidUtf8(std::string_view text);

/// Invalid sequences become U+FFFD.
std::u16string toUtf16(std::string_view text);

/// Unpaired surrogates become U+FFFD.
std::string toUtf8(std::u16string_view text);

/// Whether `unit` is the first half of a character that takes two 16-bit units.
constexpr bool isLeadSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

/// `text` without the white space at its two ends.
std::string_view trimmed(std::string_view text);

/// "True" or "False".
std::string boolText(bool value);

} // namespace tovrelin
