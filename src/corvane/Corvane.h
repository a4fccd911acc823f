#pragma once

#include "base/Text.h"
#include "platform/java/JavaClass.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Morvask {

enum class DEBUG_LOG_MODE : std::int32_t { OFF = 0, LOGCAT = 1, FILE = 2, ALL = 3 };
enum class DEBUG_LOG_LEVEL : std::int32_t { VERBOSE = 0, INFO = 1, WARN = 2, ERROR = 3 };

/// The bridge to analytics and crash reporting. `init` and `getOnlineConfig` go to the Java logging plug-in.
/// Every other call goes to the entry of the same name in the native library "logger", from any thread and
/// with or without `init`. The bridge catches nothing: a missing library or entry is the caller's error.
class Corvane {
public:
    /// An absent text reaches the other side as null.
    using Text = tovrelin::OptionalText;

    /// Tokens for the `stage` arguments. The library gives them their meaning.
    static inline std::string STAGE_NULL = "@null";
    static inline std::string STAGE_MAX = "@max";
    static inline std::string STAGE_LAST = "@last";
    static inline std::string STAGE_CURRENT = "@current";

    /// Set by the first `init`, even if that fails.
    static inline bool bInited = false;

    /// Initialises the plug-in and starts the session. A second call only logs. Main thread only.
    static void init(Text appKey, Text appChannel);

    /// The plug-in's answer, unchanged. Throws before `init`.
    static std::optional<std::string> getOnlineConfig(Text param, Text def);

    // Configuration
    static void setDebugLog(DEBUG_LOG_MODE mode, DEBUG_LOG_LEVEL level);
    static void setSessionInterval(int v);
    static void setOnline(bool bOnline);

    /// Switches crash capture on before it tells the library.
    static void enableCrashReport();
    static void enableOnlineConfig();

    // Sessions. After `init`, the application's start, pause, resume and quit send these by themselves.
    static void onStart();
    static void onEnd();
    static void onExit();

    // Game analytics
    static void onSubStart(Text stage);
    static void onSubEnd(Text stage);
    static void onPassFail(bool bPass);
    static void onEvent(Text name, Text stage);
    static void onBalance(Text name, Text item, int value, Text stage);
    static void onLevelUp(Text name, Text oldLevel, Text newLevel, Text stage);
    static void onBuy(Text service, Text item, int count, float value, Text stage);
    static void onUse(Text item, int count, Text stage);
    static void onExchange(Text item, int count, Text stage);
    static void onCollect(Text item, int count, Text stage);
    static void onReward(Text item, int count, Text stage);
    static void onShare(Text service, Text item, Text stage);

    // Crashes, status and user
    static void onError(Text type, Text msg);
    static void clearStatus();
    static void setStatus(Text key, int value, bool bAutoConvert);
    static void setUser(Text level, int age, Text gender, Text userId, Text userService);

private:
    static inline std::optional<tovrelin::JavaClass> javaClass;
};

} // namespace Morvask
