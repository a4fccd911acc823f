#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrelin {

/// A value in a JSON document that knows where it stands. Asking it for something it is not throws a
/// FormatError that names the file and the field.
class JsonNode {
public:
    /// `origin` is the file or address that `text` came from.
    static JsonNode parse(std::string_view text, const std::string& origin);
    static JsonNode load(const std::filesystem::path& path);

    bool isNull() const;
    bool isString() const;

    bool asBool() const;
    std::int32_t asInt32() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    const std::string& asString() const;
    std::vector<JsonNode> elements() const;

    /// A member of an object that must be there.
    JsonNode operator[](std::string_view name) const;

    /// A member of an object that may be left out.
    std::optional<JsonNode> find(std::string_view name) const;

    /// The elements of an array member; none if the member is left out.
    std::vector<JsonNode> elementsOf(std::string_view name) const;

    std::vector<std::string> memberNames() const;

    /// Refuses an object with any other member, so that a misspelt name is not silently ignored.
    void allowOnly(const std::vector<std::string_view>& names) const;

    /// The value written as JSON again.
    std::string text() const;

    /// The file and the path inside it, such as "boot.json: objects[0].name".
    std::string place() const;

    [[noreturn]] void fail(std::string_view problem) const;

private:
    struct Document;

    JsonNode(std::shared_ptr<const Document> document, const nlohmann::json& value, std::string path);

    void expect(bool holds, std::string_view expected) const;

    std::shared_ptr<const Document> _document;
    const nlohmann::json* _value;
    std::string _path;
};

} // namespace tovrelin
