#include "player/AppConfig.h"

#include "base/JsonNode.h"
#include "platform/http/Http.h"

#include <regex>

namespace tovrelin {
namespace {

std::string readApplicationLine(const JsonNode& version) {
    std::smatch match;
    if (!std::regex_match(version.asString(), match, std::regex(R"((\d{1,9}\.\d{1,9})\.\d{1,9})"))) {
        version.fail("expected major.minor.patch");
    }
    return match[1];
}

std::string readUrl(const JsonNode& node) {
    const std::string& url = node.asString();
    if (!Http::isWebAddress(url)) {
        node.fail("expected an address that begins with http:// or https://");
    }
    return url.substr(0, url.find_last_not_of('/') + 1);
}

PublicKey readPublicKey(const JsonNode& node) {
    const std::string& text = node.asString();
    try {
        return PublicKey(text);
    } catch (const FormatError& error) {
        node.fail(error.what());
    }
}

} // namespace

AppConfig AppConfig::load(const std::filesystem::path& installation) {
    const JsonNode app = JsonNode::load(installation / "app.json");
    app.allowOnly({"version", "contentUrl", "cloudUrl", "publicKey", "caFile"});
    const std::optional<JsonNode> caFile = app.find("caFile");
    return {
        .version = app["version"].asString(),
        .applicationLine = readApplicationLine(app["version"]),
        .contentUrl = readUrl(app["contentUrl"]),
        .cloudUrl = readUrl(app["cloudUrl"]),
        .publicKey = readPublicKey(app["publicKey"]),
        .caFile = caFile ? (installation / caFile->asString()).string() : "",
    };
}

} // namespace tovrelin
