#include "platform/settings/Settings.h"

#include "base/File.h"
#include "base/JsonNode.h"
#include "base/Text.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

namespace tovrelin {

Settings::Settings(std::filesystem::path file) : _file(std::move(file)) {
    std::error_code ignored;
    if (!std::filesystem::exists(_file, ignored)) {
        return;
    }
    try {
        const JsonNode stored = JsonNode::load(_file);
        for (const std::string& key : stored.memberNames()) {
            _values[key] = stored[key].asInt32();
        }
    } catch (const Error& error) {
        _values.clear();
        const std::string aside = _file.string() + ".damaged";
        std::filesystem::rename(_file, aside, ignored);
        Log::warning("The stored settings are damaged and were set aside as " + aside + ": " + error.what());
    }
}

std::int32_t Settings::getInt(const std::string& key, std::int32_t fallback) const {
    const auto found = _values.find(toValidUtf8(key));
    return found == _values.end() ? fallback : found->second;
}

void Settings::setInt(const std::string& key, std::int32_t value) {
    _values[toValidUtf8(key)] = value;
    try {
        writeFileAtomically(_file, nlohmann::json(_values).dump(2) + '\n');
    } catch (const FileError& error) {
        Log::error("The setting \"" + key + "\" was not stored: " + error.what());
    }
}

} // namespace tovrelin
