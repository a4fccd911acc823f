#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Fenro::Driftlet {

/// Values by string key, found by hashing and walked in the order of their creation. Entries are never
/// removed and never move, and a lookup allocates nothing.
template <class Value>
class KeyedTable {
public:
    struct Entry {
        std::string key;
        Value value;
    };

    KeyedTable() = default;
    KeyedTable(const KeyedTable&) = delete;
    KeyedTable& operator=(const KeyedTable&) = delete;

    /// Null if there is no such entry.
    Value* Find(std::string_view key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : found->second;
    }

    Value& FindOrCreate(std::string_view key) {
        if (Value* value = Find(key)) {
            return *value;
        }
        Entry& entry = _entries.emplace_back(Entry{std::string(key), {}});
        _index.emplace(entry.key, &entry.value);
        return entry.value;
    }

    /// By index, so that a walk survives entries being added on the way.
    std::size_t size() const { return _entries.size(); }
    Entry& operator[](std::size_t index) { return _entries[index]; }
    const Entry& operator[](std::size_t index) const { return _entries[index]; }

private:
    std::deque<Entry> _entries;
    std::unordered_map<std::string_view, Value*> _index;
};

} // namespace Fenro::Driftlet
