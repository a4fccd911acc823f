#include "pack/Manifest.h"

#include "platform/content/Catalog.h"

#include <regex>
#include <set>

namespace tovrelin {
namespace {

Manifest::Asset readAsset(const JsonNode& node, const std::filesystem::path& folder,
                          std::set<std::string>& keys) {
    node.allowOnly({"key", "file"});
    const JsonNode key = node["key"];
    Manifest::Asset asset{key.asString(), folder / node["file"].asString()};
    if (asset.key.empty() || asset.key.find('\0') != std::string::npos) {
        key.fail(key.text() + " cannot be a key");
    }
    if (!keys.insert(asset.key).second) {
        key.fail("the key " + key.text() + " is given twice");
    }
    if (!std::filesystem::is_regular_file(asset.file)) {
        node["file"].fail("there is no file " + asset.file.string());
    }
    return asset;
}

std::set<std::string> readBundleNames(const std::vector<JsonNode>& bundles) {
    std::set<std::string> names;
    for (const JsonNode& bundle : bundles) {
        const JsonNode name = bundle["name"];
        if (!names.insert(BundleInfo::readName(name)).second) {
            name.fail("the bundle " + name.text() + " is given twice");
        }
    }
    return names;
}

} // namespace

Manifest Manifest::load(const std::filesystem::path& path) {
    const JsonNode root = JsonNode::load(path);
    root.allowOnly({"serial", "applicationLine", "bundles"});
    Manifest manifest{root["serial"].asInt64(), root["applicationLine"].asString(), {}};
    if (manifest.serial < 1) {
        root["serial"].fail("expected 1 or more");
    }
    if (!std::regex_match(manifest.applicationLine, std::regex(R"(\d{1,9}\.\d{1,9})"))) {
        root["applicationLine"].fail("expected major.minor");
    }

    const std::vector<JsonNode> bundles = root["bundles"].elements();
    const std::set<std::string> names = readBundleNames(bundles);
    std::set<std::string> keys;
    for (const JsonNode& node : bundles) {
        node.allowOnly({"name", "dependencies", "assets"});
        Bundle& bundle = manifest.bundles.emplace_back(Bundle{node["name"].asString(), {}, {}});
        for (const JsonNode& dependency : node.elementsOf("dependencies")) {
            if (!names.contains(bundle.dependencies.emplace_back(dependency.asString()))) {
                dependency.fail("there is no bundle " + dependency.text());
            }
        }
        for (const JsonNode& asset : node["assets"].elements()) {
            bundle.assets.push_back(readAsset(asset, path.parent_path(), keys));
        }
        if (bundle.assets.empty()) {
            node["assets"].fail("a bundle needs at least one asset");
        }
    }
    return manifest;
}

} // namespace tovrelin
