#include "launcher/Main.h"

#include "base/Numbers.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/assets/BuiltInResources.h"
#include "launcher/Version.h"

#include <array>

namespace tovrelin {
namespace {

constexpr const char* versionRowId = "869f5d7fb3";

struct VersionNumbers {
    std::int32_t major;
    std::int32_t minor;
    std::int32_t patch;

    /// Another major or minor version needs another installation; only a patch can arrive as content.
    bool sharesLineWith(const VersionNumbers& other) const {
        return major == other.major && minor == other.minor;
    }
};

/// Absent unless the first three parts are integers. Further parts are ignored.
std::optional<VersionNumbers> ParseVersion(std::string_view text) {
    std::array<std::int32_t, 3> numbers{};
    for (std::int32_t& number : numbers) {
        const std::size_t dot = text.find('.');
        const std::optional<std::int32_t> part = parseInt32(text.substr(0, dot));
        if (!part) {
            return std::nullopt;
        }
        number = *part;
        text = dot == std::string_view::npos ? "" : text.substr(dot + 1);
    }
    return VersionNumbers{numbers[0], numbers[1], numbers[2]};
}

} // namespace

void Main::VersionRecord::readFields(const ColumnReader& input) {
    CloudRow::readFields(input);
    version = input.getString("version");
    ios = input.getString("ios");
    debugVersion = input.getString("debugVersion");
}

void Main::VersionRecord::write(ColumnWriter& output, bool all) const {
    CloudRow::write(output, all);
    output.put("version", version);
    output.put("ios", ios);
    output.put("debugVersion", debugVersion);
}

Handle<CloudTableClient> Main::tableClient() {
    if (!m_tableClient) {
        m_tableClient = Scene::get().require("DonotDestroyMain")->require<CloudTableClient>();
    }
    return m_tableClient;
}

Routine Main::GetVersion() {
    DebugLog("getVersionCount===" + std::to_string(++getVersionCount));

    if (!assetVersion || assetVersion->empty()) {
        const ContentCatalog::Load load = ContentCatalog::get().load("VersionAsset");
        InstallWriter([this] { return PercentText(GetLocalString("GetCurrentVersion")); });
        co_await start(PollPercentage(load));
        if (!load.succeeded()) {
            // One attempt at a repair. Further ones go on behind the game, which needs no version to start.
            co_await OnError("CheckForCatalogUpdates Error\n" + load.error().text(), AfterRecovery::Nothing);
            start(SetHotUpdate());
            co_return;
        }
        DebugLog("The version asset is loaded");
        assetVersion = loadedAsset<Version>(load, "VersionAsset")->version;
        DebugLog("assetVersion========" + *assetVersion);
        ContentCatalog::get().release(load);
    }

    stateText->setText(GetLocalString("GetVersion"));
    tableClient()->read<VersionRecord>(
        VersionRecord::TABLENAME, versionRowId,
        [self = Handle(this)](const VersionRecord* resp, const ErrorReport* exception) {
            self->OnVersionRead(resp, exception);
        });
}

void Main::OnVersionRead(const VersionRecord* resp, const ErrorReport* exception) {
    if (exception != nullptr) {
        stateText->setText(GetLocalString("VersionGetFailed"));
        version = Application::get().version;
        start(SetHotUpdate());
        Log::info("查询失败, 失败原因为： " + exception->message);
        return;
    }

    if (DonotDisetroy::NameOf(donotDistroy->StoreName) == "Debug") {
        version = resp->debugVersion;
        DebugLog("version=====" + version.value_or(""));
    } else {
        version = resp->version;
    }
    stateText->setText(GetLocalString("GetVersion") + ':' + version.value_or(""));

    if (CheckVersionNew()) {
        DebugLog("InHotFix");
        start(HotFix());
    } else {
        DebugLog("InSetHotUodate");
        start(SetHotUpdate());
    }
    Log::info("获取的对象为： " + resp->text());
}

bool Main::CheckVersionNew() {
    DebugLog("version==" + version.value_or("") + "AppVersion==" + assetVersion.value_or(""));

    const std::optional<VersionNumbers> local = ParseVersion(assetVersion.value_or(""));
    const std::optional<VersionNumbers> published = ParseVersion(version.value_or(""));
    return local && published && published->sharesLineWith(*local) && published->patch > local->patch;
}

void Main::CheckVersionAsset(const std::string& applicationVersion, const AssetFile& file) {
    if (file.kind != AssetKind::Data) {
        throw FormatError("it is not a data asset: its file's name must end in \".data.json\"");
    }
    // Not through the type registry, which may by now know the game's classes; the next boot's will not.
    const JsonNode node = JsonNode::parse(file.bytes, file.origin);
    if (node["type"].asString() != "Version") {
        node["type"].fail("expected \"Version\"");
    }
    Version asset;
    Fields::fill(asset, node, {.object = nullptr, .assets = BuiltInResources::get().source()});

    const std::optional<VersionNumbers> content = ParseVersion(asset.version);
    if (!content) {
        throw FormatError("the version \"" + asset.version + "\" is not major.minor.patch");
    }
    const std::optional<VersionNumbers> application = ParseVersion(applicationVersion);
    if (!application || !content->sharesLineWith(*application)) {
        throw FormatError("the version " + asset.version + " is not on the line of " + applicationVersion);
    }
}

} // namespace tovrelin
