/*
 * Sorts a language tag or locale name into one of a few languages by comparing whole subtags in
 * lower case. The environment's language is found by passing the first variable that has a value
 * through the same reading.
 */
#include "engine/SystemLanguage.h"

#include <array>
#include <cstdlib>

namespace tovrelin {

SystemLanguage languageOfTag(std::string_view tag) {
    // With a dash on both sides of every subtag, a search cannot match a part of one.
    std::string subtags = "-";
    // Encoding, modifier and further list entries are cut off, so "ko_KR.UTF-8" becomes "-ko-kr-"
    // and "en:ko" counts as English.
    for (const char c : tag.substr(0, tag.find_first_of(".@:"))) {
        const bool upperCase = c >= 'A' && c <= 'Z';
        subtags += c == '_' ? '-' : static_cast<char>(upperCase ? c - 'A' + 'a' : c);
    }
    subtags += '-';
    const auto has = [&subtags](std::string_view subtag) {
        return subtags.find(subtag) != std::string::npos;
    };

    if (subtags.starts_with("-en-")) {
        return SystemLanguage::English;
    }
    if (subtags.starts_with("-ko-")) {
        return SystemLanguage::Korean;
    }
    if (!subtags.starts_with("-zh-")) {
        return SystemLanguage::Other;
    }
    // A script says more than a region: "zh-Hans-HK" is Simplified.
    if (has("-hans-") || (!has("-hant-") && (has("-cn-") || has("-sg-")))) {
        return SystemLanguage::SimplifiedChinese;
    }
    if (has("-hant-") || has("-tw-") || has("-hk-") || has("-mo-")) {
        return SystemLanguage::TraditionalChinese;
    }
    // Neither a script nor a known region was given, as in plain "zh".
    return SystemLanguage::Chinese;
}

SystemLanguage environmentLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first filled one decides, even if it yields
        // Other.
        if (value != nullptr && *value != '\0') {
            return languageOfTag(value);
        }
    }
    return SystemLanguage::Other;
}

std::string languageName(SystemLanguage language) {
    // The names stand in the order of the enumerators, which serve as indices.
    constexpr std::array names{"English", "Korean", "Chinese", "SimplifiedChinese", "TraditionalChinese",
                               "Other"};
    return names.at(static_cast<std::size_t>(language));
}

} // namespace tovrelin
