#include "platform/cloud/CloudRow.h"

#include "base/Text.h"

#include <nlohmann/json.hpp>

namespace tovrelin {

std::optional<std::string> ColumnReader::getString(std::string_view column) const {
    const std::optional<JsonNode> value = _row.find(column);
    if (!value || value->isNull()) {
        return std::nullopt;
    }
    return value->isString() ? value->asString() : value->text();
}

void ColumnWriter::put(const std::string& column, const std::optional<std::string>& value) {
    _columns.emplace_back(column, value);
}

std::string ColumnWriter::text() const {
    auto row = nlohmann::ordered_json::object();
    for (const auto& [column, value] : _columns) {
        row[column] = value ? nlohmann::ordered_json(toValidUtf8(*value)) : nullptr;
    }
    return row.dump();
}

void CloudRow::readFields(const ColumnReader& input) {
    objectId = input.getString("objectId");
    createdAt = input.getString("createdAt");
    updatedAt = input.getString("updatedAt");
    ACL = input.getString("ACL");
}

void CloudRow::write(ColumnWriter& output, bool all) const {
    if (all) {
        output.put("objectId", objectId);
        output.put("createdAt", createdAt);
        output.put("updatedAt", updatedAt);
    }
    output.put("ACL", ACL);
}

std::string CloudRow::text() const {
    ColumnWriter output;
    write(output, true);
    return output.text();
}

} // namespace tovrelin
