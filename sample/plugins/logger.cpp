// Stands in for the native logging library: each call becomes one line on standard output.

#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using Text = const char*;

void describe(std::ostream& line, Text text) {
    if (text == nullptr) {
        line << "null";
        return;
    }
    line << '"';
    for (const char c : std::string_view(text)) {
        line << (c == '\n' ? "\\n" : std::string(1, c));
    }
    line << '"';
}

void describe(std::ostream& line, auto number) {
    line << number;
}

void report(std::string_view entry, auto... arguments) {
    std::ostringstream line;
    line << entry << '(';
    [[maybe_unused]] const char* separator = "";
    ((line << separator, describe(line, arguments), separator = ", "), ...);
    line << ")\n";

    // In one piece, since calls come from any thread, and at once, since the process may be about to die.
    std::fputs(line.str().c_str(), stdout);
    std::fflush(stdout);
}

} // namespace

extern "C" {

void logger_setDebugLog(int mode, int level) {
    report(__func__, mode, level);
}

void logger_setSessionInterval(int v) {
    report(__func__, v);
}

void logger_setOnline(int bOnline) {
    report(__func__, bOnline);
}

void logger_enableCrashReport() {
    report(__func__);
}

void logger_enableOnlineConfig() {
    report(__func__);
}

void logger_onStart() {
    report(__func__);
}

void logger_onEnd() {
    report(__func__);
}

void logger_onExit() {
    report(__func__);
}

int logger_onSubStart(Text stage) {
    report(__func__, stage);
    return 1;
}

void logger_onSubEnd(Text stage) {
    report(__func__, stage);
}

void logger_onPassFail(int bPass) {
    report(__func__, bPass);
}

void logger_onEvent(Text name, Text stage) {
    report(__func__, name, stage);
}

void logger_onBalance(Text name, Text item, int value, Text stage) {
    report(__func__, name, item, value, stage);
}

void logger_onLevelUp(Text name, Text oldLevel, Text newLevel, Text stage) {
    report(__func__, name, oldLevel, newLevel, stage);
}

void logger_onBuy(Text service, Text item, int count, float value, Text stage) {
    report(__func__, service, item, count, value, stage);
}

void logger_onUse(Text item, int count, Text stage) {
    report(__func__, item, count, stage);
}

void logger_onExchange(Text item, int count, Text stage) {
    report(__func__, item, count, stage);
}

void logger_onCollect(Text item, int count, Text stage) {
    report(__func__, item, count, stage);
}

void logger_onReward(Text item, int count, Text stage) {
    report(__func__, item, count, stage);
}

void logger_onShare(Text service, Text item, Text stage) {
    report(__func__, service, item, stage);
}

void logger_onError(Text type, Text msg) {
    report(__func__, type, msg);
}

void logger_clearStatus() {
    report(__func__);
}

void logger_setStatus(Text key, int value, int bAutoConvert) {
    report(__func__, key, value, bAutoConvert);
}

void logger_setUser(Text level, int age, Text gender, Text userId, Text userService) {
    report(__func__, level, age, gender, userId, userService);
}

} // extern "C"
