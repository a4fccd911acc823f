/*
 * Gives each Tracked object a slot in a shared table and copies the slot's generation into the
 * object's id; a handle counts as alive only while the two numbers match. When the object ends,
 * the slot's number moves on and the slot can be reused. Ids with slot 0 index a list of field
 * names instead, from which throwMissing makes its message.
 */
#include "engine/Handle.h"

#include <algorithm>
#include <vector>

namespace tovrelin {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::string> unsetFields{""};
};

/// Never destroyed: a static's destructor may still test a handle while the process exits.
SlotTable& slotTable() {
    static auto& table = *new SlotTable;
    return table;
}

} // namespace

Tracked::Tracked() {
    SlotTable& table = slotTable();
    if (table.freeSlots.empty()) {
        _id.slot = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(0);
        // Growing the vector may move its storage, and isAlive reads through this pointer.
        _generations = table.generations.data();
    } else {
        _id.slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    _id.generation = table.generations[_id.slot];
}

void Tracked::expireHandles() {
    // A second call finds the id outdated and does nothing, so a slot is not freed twice.
    if (isAlive(_id)) {
        SlotTable& table = slotTable();
        ++table.generations[_id.slot];
        table.freeSlots.push_back(_id.slot);
    }
}

Tracked::Id Tracked::unsetId(const std::string& field) {
    std::vector<std::string>& fields = slotTable().unsetFields;
    auto known = std::ranges::find(fields, field);
    if (known == fields.end()) {
        known = fields.insert(fields.end(), field);
    }
    return {0, static_cast<std::uint32_t>(known - fields.begin())};
}

void Tracked::throwMissing(Id id, const std::type_info& type) {
    if (id.slot != 0) {
        throw MissingReferenceError("the " + typeName(type) + " has been destroyed");
    }
    if (id.generation != 0) {
        throw MissingReferenceError(slotTable().unsetFields[id.generation] + " is not set");
    }
    throw MissingReferenceError("a reference to a " + typeName(type) + " is not set");
}

} // namespace tovrelin
