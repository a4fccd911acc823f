/*
 * Maps characters to sprites. `onEnable` fills the index from the listed entries, and `GetChar`
 * looks only there, so the font must be enabled before a label lays out text with it.
 */
#include "driftlet/tips/SpriteFont.h"

#include "base/Text.h"
#include "engine/Fields.h"

namespace Fenro::Driftlet {

using namespace tovrelin;

void SpriteChar::listFields(Fields& fields) {
    fields("charCode", charCode);
    fields("sprite", sprite);
}

const SpriteChar& SpriteFont::GetChar(char16_t charCode) const {
    const auto found = _charMap.find(charCode);
    if (found == _charMap.end()) {
        throw LookupError(fmt::format(R"(the sprite font "{}" has no character "{}" (U+{:04X}))", name(),
                                      toUtf8({&charCode, 1}), static_cast<unsigned>(charCode)));
    }
    return found->second;
}

void SpriteFont::listFields(Fields& fields) {
    fields("chars", chars);
    fields("fontWidth", fontWidth);
}

void SpriteFont::onEnable() {
    for (const SpriteChar& entry : chars) {
        if (entry.charCode.empty()) {
            throw FormatError("a sprite font has an entry with an empty \"charCode\"");
        }
        // Only the first unit counts: an entry for "AB" is found under "A".
        _charMap[toUtf16(entry.charCode).front()] = entry;
    }
}

} // namespace Fenro::Driftlet
