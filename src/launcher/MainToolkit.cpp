#include "launcher/Main.h"

#include "base/Numbers.h"
#include "engine/Log.h"

#include <cmath>
#include <regex>

namespace tovrelin {

void Main::DebugLog(const std::string& str) {
    if (isDebug) {
        Log::info(str);
    }
}

void Main::DebugLogError(const std::string& str) {
    if (isDebug) {
        Log::error(str);
    }
}

std::string Main::GetLocalString(const std::string& s) {
    if (!loadingOperation) {
        const Operation<Handle<StringTable>> table = Localization::get().loadTable("MyTable");
        table.wait();
        if (!table.succeeded()) {
            throw LookupError("the table \"MyTable\" did not load: " + table.error().message);
        }
        loadingOperation = table.result();
    }
    return loadingOperation->text(s);
}

std::string Main::GetMB(std::int64_t b) {
    if (b <= 1024) {
        return std::to_string(b) + "B";
    }
    // The unit changes at a decimal million although it is a binary one, so that "1000KB" never shows.
    const bool kilo = b < 1'000'000;
    const double quotient = static_cast<float>(b) / (kilo ? 1024.0f : 1048576.0f);

    // A float times 100 is exact in a double, so a tie is a true tie, and it goes to the even digit.
    return numberText(std::nearbyint(quotient * 100) / 100) + (kilo ? "KB" : "MB");
}

Main::DateTime Main::GetDateTime(OptionalText dateTime) {
    if (!dateTime) {
        throw ArgumentError("GetDateTime needs a text");
    }
    enum Group {
        Year = 1,
        Separator,
        Month,
        Day,
        Hour,
        Minute,
        Second,
        Fraction,
        ZoneSign,
        ZoneHour,
        ZoneMinute
    };
    static const std::regex form(R"((\d{4})([-/]?)(\d\d)\2(\d\d))"
                                 R"((?:[T ]([01]\d|2[0-3]):?([0-5]\d)(?::?([0-5]\d)(?:[.,](\d{1,9}))?)?)"
                                 R"((?:Z|([+-])([01]\d|2[0-3])(?::?([0-5]\d))?)?)?)");

    const std::string text(trimmed(*dateTime));
    std::smatch match;
    const bool inForm = std::regex_match(text, match, form);
    const auto number = [&match](Group group) { return parseInt32(match.str(group)).value_or(0); };

    using namespace std::chrono;
    const year_month_day date = year(number(Year)) / number(Month) / number(Day);
    if (!inForm || !date.ok()) {
        throw FormatError('"' + text + "\" is not a date and time");
    }
    const microseconds fraction(*parseInt32((match.str(Fraction) + "000000").substr(0, 6)));
    const minutes zone =
        (hours(number(ZoneHour)) + minutes(number(ZoneMinute))) * (match[ZoneSign] == "-" ? -1 : 1);
    return sys_days(date) + hours(number(Hour)) + minutes(number(Minute)) + seconds(number(Second)) +
           fraction - zone;
}

void Main::RemoveListeners(Handle<Button> button) {
    button->clicked.clear();
}

} // namespace tovrelin
