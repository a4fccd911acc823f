#include "launcher/Main.h"

#include "base/Numbers.h"
#include "engine/Application.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "platform/settings/Settings.h"

namespace tovrelin {
namespace {

// Also the positions in the list of available locales.
constexpr std::int32_t chineseIndex = 0;
constexpr std::int32_t englishIndex = 1;
constexpr std::int32_t koreanIndex = 2;

} // namespace

void Main::listFields(Fields& fields) {
    fields("donotDistroy", donotDistroy);
    fields("stateText", stateText);
}

void Main::onFirstFrame() {
    Screen::get().sleepTimeout = Screen::noTimeout;
    isDebug = Settings::get().getInt(DEBUGLOGSTRING, 0) == 1 ||
              DonotDisetroy::NameOf(donotDistroy->StoreName).find("Debug") != std::string_view::npos;
    Log::info("isDebug========" + boolText(isDebug));
    IEnumeratorStart();
}

void Main::IEnumeratorStart() {
    // The catalog outlives this component if a scene load takes the launcher away.
    ContentCatalog::get().locationHook = [self = Handle(this)](const ResourceLocation& location) {
        return self ? self->InternalIdTransformFunc(location) : location.internalId;
    };
    DebugLog("Start");

    donotDistroy->consoleToScreen->setActive(Settings::get().getInt("ConsoleToScreen", 1) == 0);
    if (Settings::get().getInt("INIT", 0) == 0) {
        ChooseFirstLanguage();
    }
    start(RealNameSuccess());
}

void Main::ChooseFirstLanguage() {
    const SystemLanguage language = Application::get().systemLanguage;
    DebugLog("InitLang" + languageName(language));

    languageIndex = language == SystemLanguage::Korean              ? koreanIndex
                    : language == SystemLanguage::SimplifiedChinese ? chineseIndex
                                                                    : englishIndex;
    // "INIT" goes last: a run that dies in between is then still the first.
    Settings::get().setInt("LANGUAGE", languageIndex);
    Settings::get().setInt("INITLANGUAGE", languageIndex);
    Settings::get().setInt("INIT", 1);
    DebugLog("LangLangLangLangLang" + languageName(language));
}

void Main::InRealName() {
    start(RealNameSuccess());
}

Routine Main::RealNameSuccess() {
    DebugLog("InRealNameSuccess");
    const Operation<> initialization = ContentCatalog::get().initialize();
    co_await initialization;
    DebugLog("Initializing.........OKOKOKOKOKOKOK");
    if (!initialization.succeeded()) {
        OnError("CheckForCatalogUpdates Error\n" + initialization.error().text(), AfterRecovery::BootAgain);
        co_return;
    }
    DebugLog("The content catalog is initialised");
    ContentCatalog::get().release(initialization);

    languageIndex = Settings::get().getInt("LANGUAGE", 0);
    const Operation<std::string> locale = Localization::get().selectedLocale();
    const std::string downLoading =
        Caption("初始化本地化", "Localization Initialization", "로컬라이제이션 초기화");
    InstallWriter([this, downLoading] { return PercentText(downLoading); });
    co_await start(PollPercentage(locale));
    Log::info("languageIndex==" + std::to_string(languageIndex));
    SelectLocale();

    co_await start(LoadMetadataForAOTAssemblies());
    start(Application::get().internetReachable() ? GetVersion() : SetHotUpdate());
}

void Main::SelectLocale() const {
    // The logic module may have stored any index. One that names no locale means Chinese, as in the captions.
    const std::vector<std::string>& locales = Localization::get().availableLocales();
    const bool namesLocale = languageIndex >= 0 && languageIndex < std::ssize(locales);
    Localization::get().selectLocale(locales[namesLocale ? languageIndex : chineseIndex]);
}

std::string Main::Caption(const char* chinese, const char* english, const char* korean) const {
    return languageIndex == englishIndex ? english : languageIndex == koreanIndex ? korean : chinese;
}

void Main::InstallWriter(std::function<std::string()> statusText) {
    // Through a handle, because the logic module may keep a copy of the writer for longer than we live.
    progressCallback = [self = Handle(this), statusText = std::move(statusText)](std::int64_t, float) {
        DebugLog("curr:" + std::to_string(self->curr));
        DebugLog("rate:" + numberText(self->rate));
        self->stateText->setText(statusText());
    };
}

void Main::InvokeWriter() const {
    // A copy, since a writer may install another one while it runs.
    if (const ProgressCallback writer = progressCallback) {
        writer(curr, rate);
    }
}

std::string Main::PercentText(const std::string& caption) const {
    return caption + "：" + numberText(percentage * 100) + "%/100%";
}

Routine Main::PollPercentage(AnyOperation operation) {
    while (!operation.done()) {
        percentage = operation.progress();
        InvokeWriter();
        co_await Seconds(UpdateTime);
    }
}

} // namespace tovrelin
