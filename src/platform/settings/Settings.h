#pragma once

#include "engine/Service.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace tovrelin {

/// Integers by key that last from one start to the next. Trouble with the file never stops the game.
class Settings : public Service<Settings> {
public:
    /// A damaged file is set aside with a log entry, and the defaults apply.
    explicit Settings(std::filesystem::path file);

    std::int32_t getInt(const std::string& key, std::int32_t fallback) const;

    /// Is on disk when the call returns. If it cannot be written, that is logged and it holds for this run.
    void setInt(const std::string& key, std::int32_t value);

private:
    std::filesystem::path _file;
    std::map<std::string, std::int32_t> _values;
};

} // namespace tovrelin
