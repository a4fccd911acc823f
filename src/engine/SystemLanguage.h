#pragma once

#include <string>
#include <string_view>

namespace tovrelin {

enum class SystemLanguage { English, Korean, Chinese, SimplifiedChinese, TraditionalChinese, Other };

/// Reads a language tag such as "zh-CN" or "zh-Hant", or a locale name such as "ko_KR.UTF-8".
SystemLanguage languageOfTag(std::string_view tag);

/// The language that the process's environment asks for.
SystemLanguage environmentLanguage();

std::string languageName(SystemLanguage language);

} // namespace tovrelin
