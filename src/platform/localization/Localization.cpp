#include "platform/localization/Localization.h"

#include "engine/Workers.h"

namespace tovrelin {

StringTable::StringTable(const JsonNode& entries) : _origin(entries.place()) {
    for (const std::string& key : entries.memberNames()) {
        _texts[key] = entries[key].asString();
    }
}

const std::string& StringTable::text(const std::string& key) const {
    const auto found = _texts.find(key);
    if (found == _texts.end()) {
        throw LookupError(_origin + " has no text for the key \"" + key + '"');
    }
    return found->second;
}

Localization::Localization(std::filesystem::path folder) : _folder(std::move(folder)) {
    const JsonNode locales = JsonNode::load(_folder / "locales.json");
    for (const JsonNode& tag : locales.elements()) {
        _locales.push_back(tag.asString());
    }
    if (_locales.empty()) {
        locales.fail("expected at least one locale");
    }
    _selected = _locales.front();
}

Operation<std::string> Localization::selectedLocale() const {
    return Operation<std::string>::succeededWith(_selected);
}

Operation<Handle<StringTable>> Localization::loadTable(const std::string& name) {
    const std::filesystem::path file = _folder / (name + '.' + _selected + ".json");
    return Workers::get().run([file](Job&) { return JsonNode::load(file); },
                              [this, file](const JsonNode& entries) {
                                  return Handle(&_tables.try_emplace(file, entries).first->second);
                              });
}

} // namespace tovrelin
