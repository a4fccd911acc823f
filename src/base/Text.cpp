#include "base/Text.h"

#include <utf8.h>

#include <iterator>

namespace tovrelin {
namespace {

constexpr bool isTrailSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::string toValidUtf8(std::string_view text) {
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    return valid;
}

std::u16string toUtf16(std::string_view text) {
    return utf8::utf8to16(toValidUtf8(text));
}

std::string toUtf8(std::u16string_view text) {
    std::u16string valid(text);
    for (std::size_t i = 0; i < valid.size(); ++i) {
        if (isLeadSurrogate(valid[i]) && i + 1 < valid.size() && isTrailSurrogate(valid[i + 1])) {
            ++i;
        } else if (isLeadSurrogate(valid[i]) || isTrailSurrogate(valid[i])) {
            valid[i] = u'\uFFFD';
        }
    }
    return utf8::utf16to8(valid);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::string boolText(bool value) {
    return value ? "True" : "False";
}

} // namespace tovrelin
