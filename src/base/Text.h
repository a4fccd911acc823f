#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovrelin {

/// A view of a text for which being absent differs from being empty. A null pointer is an absent text.
class OptionalText {
public:
    OptionalText() = default;
    OptionalText(std::nullopt_t) {}
    OptionalText(std::string_view text) : _text(text) {}
    OptionalText(const std::string& text) : _text(text) {}
    OptionalText(const char* text) : _text(text ? std::optional<std::string_view>(text) : std::nullopt) {}

    template <class Text>
    OptionalText(const std::optional<Text>& text)
        : OptionalText(text ? OptionalText(*text) : OptionalText()) {}

    explicit operator bool() const { return _text.has_value(); }
    std::string_view operator*() const { return _text.value(); }
    std::string_view value_or(std::string_view fallback) const { return _text.value_or(fallback); }
    std::optional<std::string> copy() const { return std::optional<std::string>(_text); }

    bool operator==(const OptionalText&) const = default;

    /// The standard library's comparison would take this for a value, and so never for an absent one.
    template <class Text>
    bool operator==(const std::optional<Text>& other) const {
        return *this == OptionalText(other);
    }

private:
    std::optional<std::string_view> _text;
};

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
