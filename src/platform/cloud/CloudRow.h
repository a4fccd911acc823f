#pragma once

#include "base/JsonNode.h"

#include <optional>
#include <string>
#include <vector>

namespace tovrelin {

class ColumnReader {
public:
    explicit ColumnReader(JsonNode row) : _row(std::move(row)) {}

    /// The column's text, which for anything but a string is its JSON; absent if the row lacks the column.
    std::optional<std::string> getString(std::string_view column) const;

private:
    JsonNode _row;
};

class ColumnWriter {
public:
    void put(const std::string& column, const std::optional<std::string>& value);

    /// The columns as one JSON object, in the order in which they were put.
    std::string text() const;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _columns;
};

/// The base of a row type: the columns that the service keeps for every row.
class CloudRow {
public:
    std::optional<std::string> objectId;
    std::optional<std::string> createdAt;
    std::optional<std::string> updatedAt;
    std::optional<std::string> ACL;

    virtual ~CloudRow() = default;

    virtual void readFields(const ColumnReader& input);

    /// Without `all`, the columns that only the service may set are left out.
    virtual void write(ColumnWriter& output, bool all) const;

    /// The printable form: all columns, on one line.
    std::string text() const;
};

} // namespace tovrelin
