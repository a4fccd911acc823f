#pragma once

#include "base/Text.h"
#include "engine/ui/Widgets.h"
#include "launcher/DonotDisetroy.h"
#include "launcher/GameInst.h"
#include "platform/cloud/CloudTableClient.h"
#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentConfig.h"
#include "platform/localization/Localization.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tovrelin {

/// The launcher. It sits on the scene object "DonotDestroyMain" and takes a start from the first frame to the
/// logic module, through one source file for each phase:
///
///     MainBoot           language, catalog, locale
///     MainVersionCheck   the local version against the cloud row
///     MainContentUpdate  catalog update, download, error recovery
///     MainCodeLoading    metadata images, the logic module, the hand-over
///
/// MainToolkit and MainLocationHook hold what it offers the logic module afterwards. The boot may run more
/// than once; runs that overlap share the fields and the status line. Main thread only.
class Main : public GameInst<Main> {
public:
    /// Writes the status line. The launcher's own writers read its fields rather than these arguments.
    using ProgressCallback = std::function<void(std::int64_t curr, float rate)>;

    using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

    /// The row of the cloud table that names the published version.
    struct VersionRecord : CloudRow {
        static inline std::string TABLENAME = "version";

        std::optional<std::string> version;
        std::optional<std::string> ios;

        /// Stands in for `version` in builds of the channel `Debug`.
        std::optional<std::string> debugVersion;

        void readFields(const ColumnReader& input) override;
        void write(ColumnWriter& output, bool all) const override;
    };

    /// The key of the stored setting that forces debug mode when it is 1.
    static inline std::string DEBUGLOGSTRING = "DEBUGLOGSTRING";
    static inline Handle<SceneObject> w_userAgreed;

    /// The table that `GetLocalString` reads.
    static inline Handle<StringTable> loadingOperation;

    /// The version of the local content, read once for each process; and the published one.
    static inline std::optional<std::string> assetVersion;
    static inline std::optional<std::string> version;
    static inline std::int32_t getVersionCount = 0;

    /// The result of the latest catalog update, and the latest check for one.
    static inline std::vector<ResourceLocator> updateHandleResult;
    static inline Operation<ContentCatalog::CatalogIds> handler;

    static inline bool isDebug = false;

    Handle<DonotDisetroy> donotDistroy;

    /// The status line.
    Handle<TextLabel> stateText;

    /// The bundles that load from their built-in copies. Only the logic module fills it.
    std::vector<std::string> bundleNames;
    std::vector<std::string> lastBundleNames;

    /// The writer of the phase that began last. Nothing clears it.
    ProgressCallback progressCallback;

    /// These two write to the log in debug mode only.
    static void DebugLog(const std::string& str);
    static void DebugLogError(const std::string& str);

    /// A text of the table "MyTable", in the locale that was selected at the first call, which holds the
    /// frame while the table loads. Throws if there is no such text.
    static std::string GetLocalString(const std::string& s);

    /// A byte count in "B", "KB" or "MB", with at most two decimals.
    static std::string GetMB(std::int64_t b);

    /// Reads an ISO 8601 date or date-time, also with a blank for the "T" or slashes for the dashes. One with
    /// a zone is given in UTC. Throws an ArgumentError for an absent text and a FormatError for any other.
    static DateTime GetDateTime(OptionalText dateTime);

    /// Removes the listeners that code added; those set up in the editor stay.
    static void RemoveListeners(Handle<Button> button);

    static void CreateRealNameUI() {}

    /// Every key that a start loads or an update downloads: what the content catalog must keep whole.
    static std::vector<std::string> EssentialKeys();

    /// What the boot needs of the assets that it reads. A release that fails these could stop every later
    /// start before its version check, and with that every repair.
    static AssetChecks BootChecks(const std::string& applicationVersion);

    /// The boot routine.
    Routine RealNameSuccess();

    /// Starts another run of the boot routine. Earlier runs go on.
    void InRealName();

    /// Loads the code modules of the keys in order, and ends at the first that the catalog cannot deliver.
    Routine LoadMetadataForAOTAssembliesMine(std::vector<std::string> aotMetaAssemblyFiles);

    /// The content catalog's location hook: sends a bundle of `bundleNames` to its built-in copy, unless the
    /// stored setting under its name is other than 0.
    std::string InternalIdTransformFunc(const ResourceLocation& location) const;

    Handle<CloudTableClient> tableClient();

    void listFields(Fields& fields) override;

protected:
    void onFirstFrame() override;

private:
    /// How the boot goes on once an error recovery has got through to the catalog.
    enum class AfterRecovery { Nothing, BootAgain };

    /// The interval of every progress poll, in seconds.
    static constexpr float UpdateTime = 0.2f;

    // MainBoot
    void IEnumeratorStart();
    void ChooseFirstLanguage();
    void SelectLocale() const;
    std::string Caption(const char* chinese, const char* english, const char* korean) const;
    void InstallWriter(std::function<std::string()> statusText);
    void InvokeWriter() const;
    std::string PercentText(const std::string& caption) const;
    Routine PollPercentage(AnyOperation operation);

    // MainVersionCheck
    Routine GetVersion();
    void OnVersionRead(const VersionRecord* resp, const ErrorReport* exception);
    static bool CheckVersionNew();
    static void CheckVersionAsset(const std::string& applicationVersion, const AssetFile& file);

    // MainContentUpdate
    static std::vector<std::string> DownloadKeys();
    Routine HotFix();
    Routine GetHotfix(AfterRecovery next);
    Routine DownloadContent();

    /// Returns the content check that it starts.
    StartedRoutine OnError(const std::string& msg, AfterRecovery next);

    // MainCodeLoading
    static std::vector<std::string> MetadataImageKeys();
    Routine LoadMetadataForAOTAssemblies();
    Routine SetHotUpdate();

    /// How often "Third.dll" and "HotUpdate.dll" have been asked for, successfully or not.
    static inline std::int32_t thirdCount = 0;
    static inline std::int32_t hotUpdateCount = 0;

    /// 0 Simplified Chinese, 1 English, 2 Korean.
    std::int32_t languageIndex = 0;
    Handle<CloudTableClient> m_tableClient;

    /// The download's bytes so far, the same at the poll before, its bytes per second, and its size.
    std::int64_t curr = 0;
    std::int64_t last = 0;
    float rate = 0;
    std::int64_t totalDownloadSize = 0;

    /// The completion fraction of the operation being polled.
    float percentage = 0;
};

} // namespace tovrelin
