#include "platform/content/Catalog.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

namespace tovrelin {
namespace {

struct SignedText {
    std::string_view signature;
    std::string_view body;
};

SignedText split(std::string_view bytes) {
    const std::size_t lineEnd = bytes.find('\n');
    return {bytes.substr(0, lineEnd), lineEnd == std::string_view::npos ? "" : bytes.substr(lineEnd + 1)};
}

BundleInfo readBundle(const JsonNode& node) {
    BundleInfo bundle{
        BundleInfo::readName(node["name"]), node["size"].asInt64(), node["sha256"].asString(), {}};
    if (bundle.sha256.size() != 64 || !isPlainName(bundle.sha256)) {
        node["sha256"].fail("expected 64 hexadecimal digits");
    }
    constexpr std::int64_t largest = std::int64_t{1} << 40; // so that no sum of sizes overflows
    if (bundle.size <= 0 || bundle.size > largest) {
        node["size"].fail("not the size of a bundle");
    }
    for (const JsonNode& dependency : node.elementsOf("dependencies")) {
        bundle.dependencies.push_back(dependency.asString());
    }
    return bundle;
}

} // namespace

std::string BundleInfo::readName(const JsonNode& node) {
    if (!isPlainName(node.asString())) {
        node.fail(node.text() + " is not a bundle name: use letters, digits, \"_\", \"-\" and \".\"");
    }
    return node.asString();
}

Catalog Catalog::readVerified(std::string bytes, const PublicKey& key, const std::string& origin) {
    const SignedText text = split(bytes);
    if (!key.verifies(text.body, text.signature)) {
        throw FormatError(origin + ": not a catalog with the publisher's signature");
    }
    return readTrusted(std::move(bytes), origin);
}

Catalog Catalog::readTrusted(std::string bytes, const std::string& origin) {
    // Unknown fields are let through: installations that are out there must be able to read later catalogs.
    const JsonNode root = JsonNode::parse(split(bytes).body, origin);
    Catalog catalog{root["serial"].asInt64(), root["applicationLine"].asString(), {}, {}, std::move(bytes)};
    for (const JsonNode& node : root["bundles"].elements()) {
        const BundleInfo bundle = readBundle(node);
        catalog.bundles[bundle.name] = bundle;
    }
    const JsonNode keys = root["keys"];
    for (const std::string& key : keys.memberNames()) {
        catalog.bundleOfKey[key] = keys[key].asString();
    }
    return catalog;
}

std::string Catalog::writeSigned(const PrivateKey& key) const {
    auto bundleList = nlohmann::ordered_json::array();
    for (const auto& [name, bundle] : bundles) {
        bundleList.push_back({{"name", name},
                              {"size", bundle.size},
                              {"sha256", bundle.sha256},
                              {"dependencies", bundle.dependencies}});
    }
    const nlohmann::ordered_json root{{"serial", serial},
                                      {"applicationLine", applicationLine},
                                      {"bundles", bundleList},
                                      {"keys", bundleOfKey}};
    const std::string body = root.dump(2) + '\n';
    return key.sign(body) + '\n' + body;
}

std::vector<BundleInfo> Catalog::bundlesFor(const std::vector<std::string>& keys) const {
    std::vector<std::string> names;
    for (const std::string& key : keys) {
        const auto found = bundleOfKey.find(key);
        if (found == bundleOfKey.end()) {
            throw LookupError(fmt::format("the catalog with serial {} has no key \"{}\"", serial, key));
        }
        names.push_back(found->second);
    }

    std::vector<BundleInfo> needed;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto found = bundles.find(names[i]);
        if (found == bundles.end()) {
            throw LookupError(
                fmt::format("the catalog with serial {} has no bundle \"{}\"", serial, names[i]));
        }
        if (seen.insert(names[i]).second) {
            const BundleInfo& bundle = needed.emplace_back(found->second);
            names.insert(names.end(), bundle.dependencies.begin(), bundle.dependencies.end());
        }
    }
    return needed;
}

} // namespace tovrelin
