#include "corvane/Corvane.h"

#include "corvane/CrashHandler.h"
#include "platform/native/NativeFunction.h"

namespace Morvask {
namespace {

template <class Signature>
using Entry = const tovrelin::NativeFunction<Signature>;
using Text = Corvane::Text;

constexpr const char* library = "logger";

Entry<void(DEBUG_LOG_MODE, DEBUG_LOG_LEVEL)> logger_setDebugLog{library, "logger_setDebugLog"};
Entry<void(int)> logger_setSessionInterval{library, "logger_setSessionInterval"};
Entry<void(bool)> logger_setOnline{library, "logger_setOnline"};
Entry<void()> logger_enableCrashReport{library, "logger_enableCrashReport"};
Entry<void()> logger_enableOnlineConfig{library, "logger_enableOnlineConfig"};
Entry<void()> logger_onStart{library, "logger_onStart"};
Entry<void()> logger_onEnd{library, "logger_onEnd"};
Entry<void()> logger_onExit{library, "logger_onExit"};
Entry<int(Text)> logger_onSubStart{library, "logger_onSubStart"};
Entry<void(Text)> logger_onSubEnd{library, "logger_onSubEnd"};
Entry<void(bool)> logger_onPassFail{library, "logger_onPassFail"};
Entry<void(Text, Text)> logger_onEvent{library, "logger_onEvent"};
Entry<void(Text, Text, int, Text)> logger_onBalance{library, "logger_onBalance"};
Entry<void(Text, Text, Text, Text)> logger_onLevelUp{library, "logger_onLevelUp"};
Entry<void(Text, Text, int, float, Text)> logger_onBuy{library, "logger_onBuy"};
Entry<void(Text, int, Text)> logger_onUse{library, "logger_onUse"};
Entry<void(Text, int, Text)> logger_onExchange{library, "logger_onExchange"};
Entry<void(Text, int, Text)> logger_onCollect{library, "logger_onCollect"};
Entry<void(Text, int, Text)> logger_onReward{library, "logger_onReward"};
Entry<void(Text, Text, Text)> logger_onShare{library, "logger_onShare"};
Entry<void(Text, Text)> logger_onError{library, "logger_onError"};
Entry<void()> logger_clearStatus{library, "logger_clearStatus"};
Entry<void(Text, int, bool)> logger_setStatus{library, "logger_setStatus"};
Entry<void(Text, int, Text, Text, Text)> logger_setUser{library, "logger_setUser"};

} // namespace

void Corvane::setDebugLog(DEBUG_LOG_MODE mode, DEBUG_LOG_LEVEL level) {
    logger_setDebugLog(mode, level);
}

void Corvane::setSessionInterval(int v) {
    logger_setSessionInterval(v);
}

void Corvane::setOnline(bool bOnline) {
    logger_setOnline(bOnline);
}

void Corvane::enableCrashReport() {
    CrashHandler::Init();
    logger_enableCrashReport();
}

void Corvane::enableOnlineConfig() {
    logger_enableOnlineConfig();
}

void Corvane::onStart() {
    logger_onStart();
}

void Corvane::onEnd() {
    logger_onEnd();
}

void Corvane::onExit() {
    logger_onExit();
}

void Corvane::onSubStart(Text stage) {
    logger_onSubStart(stage);
}

void Corvane::onSubEnd(Text stage) {
    logger_onSubEnd(stage);
}

void Corvane::onPassFail(bool bPass) {
    logger_onPassFail(bPass);
}

void Corvane::onEvent(Text name, Text stage) {
    logger_onEvent(name, stage);
}

void Corvane::onBalance(Text name, Text item, int value, Text stage) {
    logger_onBalance(name, item, value, stage);
}

void Corvane::onLevelUp(Text name, Text oldLevel, Text newLevel, Text stage) {
    logger_onLevelUp(name, oldLevel, newLevel, stage);
}

void Corvane::onBuy(Text service, Text item, int count, float value, Text stage) {
    logger_onBuy(service, item, count, value, stage);
}

void Corvane::onUse(Text item, int count, Text stage) {
    logger_onUse(item, count, stage);
}

void Corvane::onExchange(Text item, int count, Text stage) {
    logger_onExchange(item, count, stage);
}

void Corvane::onCollect(Text item, int count, Text stage) {
    logger_onCollect(item, count, stage);
}

void Corvane::onReward(Text item, int count, Text stage) {
    logger_onReward(item, count, stage);
}

void Corvane::onShare(Text service, Text item, Text stage) {
    logger_onShare(service, item, stage);
}

void Corvane::onError(Text type, Text msg) {
    logger_onError(type, msg);
}

void Corvane::clearStatus() {
    logger_clearStatus();
}

void Corvane::setStatus(Text key, int value, bool bAutoConvert) {
    logger_setStatus(key, value, bAutoConvert);
}

void Corvane::setUser(Text level, int age, Text gender, Text userId, Text userService) {
    logger_setUser(level, age, gender, userId, userService);
}

} // namespace Morvask
