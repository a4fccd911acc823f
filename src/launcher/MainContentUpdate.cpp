#include "launcher/Main.h"

#include "base/Numbers.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/settings/Settings.h"

#include <fmt/format.h>

#include <filesystem>

namespace tovrelin {
namespace {

/// The pause at the end of a content check, in seconds.
constexpr float closingPause = 0.1f;

void DeleteRecoveryFolder() {
    // With no persistent-data path, "My" would be a folder of wherever the process happens to run.
    const std::filesystem::path persistentData = Application::get().persistentDataPath;
    const std::filesystem::path folder = persistentData / "My";
    std::error_code error;
    if (persistentData.empty() || !std::filesystem::is_directory(folder, error)) {
        return;
    }
    // This removes a link, be it "My" itself or one inside, and never what the link leads to.
    std::filesystem::remove_all(folder, error);
    if (error) {
        Log::warning("The folder " + folder.string() + " could not be deleted: " + error.message());
    }
}

} // namespace

std::vector<std::string> Main::DownloadKeys() {
    return {"VersionAsset", "HotUpdate.dll", "W_HotUpdate", "W_AgeExplain"};
}

Routine Main::HotFix() {
    if (Application::get().internetReachable()) {
        co_await start(GetHotfix(AfterRecovery::Nothing));
    }
    start(SetHotUpdate());
}

Routine Main::GetHotfix(AfterRecovery next) {
    DebugLog("InInGetHotfix");

    // Each run reads its own check: an overlapping run may replace `handler` during the wait.
    const auto check = ContentCatalog::get().checkForUpdates();
    handler = check;
    co_await check;
    if (!check.succeeded()) {
        OnError("CheckForCatalogUpdates Error\n" + check.error().text(), next);
        co_return;
    }

    const ContentCatalog::CatalogIds& catalogs = check.result();
    for (std::size_t i = 0; i < catalogs.size(); ++i) {
        DebugLog(fmt::format("catalog{}:=={}", i, catalogs[i]));
    }
    DebugLog("catalogs.Count==" + std::to_string(catalogs.size()));

    if (!catalogs.empty()) {
        const auto update = ContentCatalog::get().update(catalogs);
        co_await update;
        if (!update.succeeded()) {
            OnError("UpdateCatalogs Error\n" + update.error().text(), next);
            co_return;
        }
        updateHandleResult = update.result();
    }

    co_await start(DownloadContent());
    co_await Seconds(closingPause);

    if (next == AfterRecovery::BootAgain) {
        start(RealNameSuccess());
    }
}

Routine Main::DownloadContent() {
    languageIndex = Settings::get().getInt("LANGUAGE", 0);
    const std::string downLoading = Caption("正在下载", "Downloading", "다운중");
    InstallWriter([this, downLoading] {
        return fmt::format("{}：{}/s {}/{}", downLoading, GetMB(truncateTo<std::int64_t>(rate)), GetMB(curr),
                           GetMB(totalDownloadSize));
    });

    const std::vector<std::string> keys = DownloadKeys();
    const Operation<std::int64_t> size = ContentCatalog::get().downloadSize(keys);
    co_await size;
    totalDownloadSize = size.result();
    if (totalDownloadSize < 1) {
        co_return;
    }

    const Operation<> download = ContentCatalog::get().downloadDependencies(keys);
    std::int64_t previous = 0;
    while (!download.done()) {
        // An overlapping download writes the same fields, so each poll starts from this run's own figures.
        totalDownloadSize = size.result();
        curr = truncateTo<std::int64_t>(download.progress() * static_cast<float>(totalDownloadSize));
        rate = static_cast<float>(curr - previous) / UpdateTime;
        last = previous = curr;
        InvokeWriter();
        co_await Seconds(UpdateTime);
    }

    // A failed download is not shown to the player: the game starts on the content that the catalog has.
    if (download.succeeded()) {
        DebugLog("Main下载!");
        ContentCatalog::get().release(download);
    }
}

StartedRoutine Main::OnError(const std::string& msg, AfterRecovery next) {
    DeleteRecoveryFolder();
    // There is no limit on the attempts. The catalog spaces its checks out.
    StartedRoutine recovery = start(GetHotfix(next));
    DebugLog("OnError:" + msg);
    return recovery;
}

} // namespace tovrelin
