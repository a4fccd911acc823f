#pragma once

#include "base/JsonNode.h"
#include "engine/Handle.h"
#include "engine/Operation.h"
#include "engine/Service.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tovrelin {

/// The texts of one table in one locale.
class StringTable : public Tracked {
public:
    explicit StringTable(const JsonNode& entries);

    /// Throws a LookupError if the table lacks the key.
    const std::string& text(const std::string& key) const;

private:
    std::string _origin;
    std::map<std::string, std::string> _texts;
};

/// The installation's locales and string tables: "locales.json" lists the locales' tags in order, and
/// TABLE.TAG.json holds a table.
class Localization : public Service<Localization> {
public:
    /// Reads the list of locales and selects the first.
    explicit Localization(std::filesystem::path folder);
    virtual ~Localization() = default;

    const std::vector<std::string>& availableLocales() const { return _locales; }

    /// Yields the selected locale's tag. The list was read at the start, so here it is done at once.
    virtual Operation<std::string> selectedLocale() const;
    void selectLocale(const std::string& locale) { _selected = locale; }

    /// Loads a table of the selected locale. It lives as long as the localization does.
    Operation<Handle<StringTable>> loadTable(const std::string& name);

private:
    std::filesystem::path _folder;
    std::vector<std::string> _locales;
    std::string _selected;
    std::map<std::filesystem::path, StringTable> _tables;
};

} // namespace tovrelin
