#include "base/JsonNode.h"

#include "base/File.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tovrelin {
namespace {

/// Whether anything lies more than `levels` below `value`. It looks no deeper than that.
bool isDeeperThan(const nlohmann::json& value, int levels) {
    return value.is_structured() && std::any_of(value.begin(), value.end(), [levels](const auto& inner) {
               return levels == 0 || isDeeperThan(inner, levels - 1);
           });
}

} // namespace

struct JsonNode::Document {
    std::string origin;
    nlohmann::json root;
};

JsonNode::JsonNode(std::shared_ptr<const Document> document, const nlohmann::json& value, std::string path)
    : _document(std::move(document)), _value(&value), _path(std::move(path)) {}

JsonNode JsonNode::parse(std::string_view text, const std::string& origin) {
    try {
        const auto document = std::make_shared<Document>(Document{origin, nlohmann::json::parse(text)});
        // The parser does not recurse, but whatever walks a document does. The depth is checked afterwards
        // because a parse callback makes the library quadratic in the number of siblings.
        constexpr int deepest = 100;
        if (isDeeperThan(document->root, deepest)) {
            throw FormatError(origin + ": nested too deeply");
        }
        return {document, document->root, ""};
    } catch (const nlohmann::json::exception& error) {
        // The library ends its message by quoting the text at fault, which may be a credential.
        std::string_view reason = error.what();
        reason = reason.substr(0, reason.find("; last read"));
        throw FormatError(fmt::format("{}: not valid JSON: {}", origin, reason.substr(reason.find(' ') + 1)));
    }
}

JsonNode JsonNode::load(const std::filesystem::path& path) {
    return parse(readFile(path), path);
}

bool JsonNode::isNull() const {
    return _value->is_null();
}

bool JsonNode::isString() const {
    return _value->is_string();
}

bool JsonNode::asBool() const {
    expect(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

std::int32_t JsonNode::asInt32() const {
    const std::int64_t value = asInt64();
    expect(std::in_range<std::int32_t>(value), "an integer that fits 32 bits");
    return static_cast<std::int32_t>(value);
}

std::int64_t JsonNode::asInt64() const {
    expect(_value->is_number_integer(), "an integer");
    expect(!_value->is_number_unsigned() || std::in_range<std::int64_t>(_value->get<std::uint64_t>()),
           "an integer that fits 64 bits");
    return _value->get<std::int64_t>();
}

float JsonNode::asFloat() const {
    expect(_value->is_number(), "a number");
    const auto value = _value->get<double>();
    expect(std::abs(value) <= std::numeric_limits<float>::max(), "a number that fits 32 bits");
    return static_cast<float>(value);
}

const std::string& JsonNode::asString() const {
    expect(isString(), "a string");
    return _value->get_ref<const std::string&>();
}

std::vector<JsonNode> JsonNode::elements() const {
    expect(_value->is_array(), "an array");
    std::vector<JsonNode> elements;
    for (const nlohmann::json& element : *_value) {
        elements.push_back({_document, element, fmt::format("{}[{}]", _path, elements.size())});
    }
    return elements;
}

JsonNode JsonNode::operator[](std::string_view name) const {
    std::optional<JsonNode> member = find(name);
    if (!member) {
        fail(fmt::format("\"{}\" is missing", name));
    }
    return *std::move(member);
}

std::optional<JsonNode> JsonNode::find(std::string_view name) const {
    expect(_value->is_object(), "an object");
    const auto member = _value->find(name);
    if (member == _value->end()) {
        return std::nullopt;
    }
    return JsonNode(_document, *member, fmt::format("{}{}{}", _path, _path.empty() ? "" : ".", name));
}

std::vector<JsonNode> JsonNode::elementsOf(std::string_view name) const {
    const std::optional<JsonNode> member = find(name);
    return member ? member->elements() : std::vector<JsonNode>{};
}

std::vector<std::string> JsonNode::memberNames() const {
    expect(_value->is_object(), "an object");
    std::vector<std::string> names;
    for (const auto& member : _value->items()) {
        names.push_back(member.key());
    }
    return names;
}

void JsonNode::allowOnly(const std::vector<std::string_view>& names) const {
    for (const std::string& name : memberNames()) {
        if (std::ranges::find(names, name) == names.end()) {
            fail(fmt::format("unknown field \"{}\" (known: {})", name, fmt::join(names, ", ")));
        }
    }
}

std::string JsonNode::text() const {
    return _value->dump();
}

std::string JsonNode::place() const {
    return _path.empty() ? _document->origin : _document->origin + ": " + _path;
}

void JsonNode::fail(std::string_view problem) const {
    throw FormatError(fmt::format("{}: {}", place(), problem));
}

void JsonNode::expect(bool holds, std::string_view expected) const {
    if (!holds) {
        fail(fmt::format("expected {}, found {}", expected, _value->type_name()));
    }
}

} // namespace tovrelin
