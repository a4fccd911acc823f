#pragma once

#include "engine/assets/Asset.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Fenro::Driftlet {

struct SpriteChar {
    /// Its first 16-bit unit is the character that the entry draws.
    std::string charCode;
    std::shared_ptr<tovrelin::Sprite> sprite;

    void listFields(tovrelin::Fields& fields);
};

/// A fixed-width font with one sprite for each character.
class SpriteFont : public tovrelin::DataAsset {
public:
    /// How an editor offers to create one.
    static constexpr const char* menuName = "SpriteFont";
    static constexpr const char* defaultAssetName = "New Sprite Fnt";

    std::vector<SpriteChar> chars;

    /// The advance of every character, in the label's units.
    float fontWidth = 0.43f;

    /// Throws a LookupError if the font lacks the character.
    const SpriteChar& GetChar(char16_t charCode) const;

    void listFields(tovrelin::Fields& fields) override;

    /// Indexes `chars`; of two entries for one character the later holds. Throws at an empty `charCode`.
    void onEnable() override;

private:
    std::unordered_map<char16_t, SpriteChar> _charMap;
};

} // namespace Fenro::Driftlet
