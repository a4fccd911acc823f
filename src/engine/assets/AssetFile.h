#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tovrelin {

enum class AssetKind { Template, Data, Sprite, Text };

/// In a folder and in a bundle alike, an asset's file is named after the asset, with the ending of its kind.
struct AssetEnding {
    AssetKind kind;
    std::string_view text;
};

inline constexpr std::array<AssetEnding, 4> assetEndings{{
    {AssetKind::Template, ".template.json"},
    {AssetKind::Data, ".data.json"},
    {AssetKind::Sprite, ".png"},
    {AssetKind::Text, ".bytes"},
}};

constexpr std::optional<AssetEnding> assetEndingOf(std::string_view fileName) {
    for (const AssetEnding& ending : assetEndings) {
        if (fileName.ends_with(ending.text)) {
            return ending;
        }
    }
    return std::nullopt;
}

/// An asset that has been read but not yet decoded. Unlike the asset, it can be made on any thread.
struct AssetFile {
    std::string name;
    AssetKind kind;

    /// Where it came from, for messages.
    std::string origin;
    std::string bytes;
};

} // namespace tovrelin
