#pragma once

#include "base/JsonNode.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetSource.h"

#include <fmt/core.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrelin {

/// A member of an enumeration and its name. Where a function `enumNames(E)` lists these, scene data may give
/// the name in place of the number.
template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

/// A vector, or any container that can be made from one.
template <class T>
concept ArrayField = std::constructible_from<T, std::vector<typename T::value_type>>;

/// Where the names in a document lead.
struct References {
    /// Throws if the name leads to no object.
    std::function<Handle<SceneObject>(const JsonNode& name)> object;
    AssetSource& assets;
};

/// Sets editor-set fields from a JSON object. A class names its fields in `listFields`:
///
///     fields("scale", scale, "Text Scale");
///
/// A field that the object leaves out keeps its value. A reference to an object or a component is the name
/// of an object in the same file, and a reference to an asset is the asset's name.
class Fields {
public:
    /// A wrong type, an unknown field or a dangling reference is a FormatError that names file and field.
    template <class T>
    static void fill(T& target, const JsonNode& node, const References& references) {
        Fields fields(node, references);
        target.listFields(fields);
        node.allowOnly(fields._known);
    }

    /// The tooltip explains the field in the error for a bad value.
    template <class T>
    void operator()(std::string_view name, T& field, std::string_view tooltip = {}) {
        _known.push_back(name);
        const std::optional<JsonNode> value = _node.find(name);
        if (!value || value->isNull()) {
            noteLeftOut(name, field);
            return;
        }
        try {
            read(*value, field);
        } catch (const FormatError& error) {
            if (tooltip.empty()) {
                throw;
            }
            throw FormatError(fmt::format("{} ({}: {})", error.what(), name, tooltip));
        }
    }

    /// A vector or a colour, written as an array of numbers.
    template <glm::length_t Length>
    static glm::vec<Length, float> vector(const JsonNode& node) {
        const std::vector<JsonNode> elements = node.elements();
        if (elements.size() != Length) {
            node.fail(fmt::format("expected {} numbers", Length));
        }
        glm::vec<Length, float> value{};
        for (glm::length_t i = 0; i < Length; ++i) {
            value[i] = elements[i].asFloat();
        }
        return value;
    }

private:
    Fields(const JsonNode& node, const References& references) : _node(node), _references(references) {}

    void noteLeftOut(std::string_view, auto&) const {}

    template <class T>
    void noteLeftOut(std::string_view name, Handle<T>& field) const {
        if (!field) {
            field = Handle<T>::unset(fmt::format("{}: the field \"{}\"", _node.place(), name));
        }
    }

    static void read(const JsonNode& node, bool& field) { field = node.asBool(); }
    static void read(const JsonNode& node, std::int32_t& field) { field = node.asInt32(); }
    static void read(const JsonNode& node, float& field) { field = node.asFloat(); }
    static void read(const JsonNode& node, std::string& field) { field = node.asString(); }
    static void read(const JsonNode& node, std::optional<std::string>& field) { field = node.asString(); }

    template <glm::length_t Length>
    static void read(const JsonNode& node, glm::vec<Length, float>& field) {
        field = vector<Length>(node);
    }

    template <ArrayField Array>
    void read(const JsonNode& node, Array& field) const {
        std::vector<typename Array::value_type> values;
        for (const JsonNode& element : node.elements()) {
            read(element, values.emplace_back());
        }
        field = Array(std::move(values));
    }

    template <class T>
    void read(const JsonNode& node, Handle<T>& field) const {
        const Handle<SceneObject> object = _references.object(node);
        if constexpr (std::is_same_v<T, SceneObject>) {
            field = object;
        } else if (field = object->find<T>(); !field) {
            node.fail(fmt::format("the object \"{}\" has no {}", object->name(), typeName(typeid(T))));
        }
    }

    template <class T>
    void read(const JsonNode& node, std::shared_ptr<T>& field) const {
        const std::string& name = node.asString();
        try {
            field = _references.assets.load<T>(name);
        } catch (const Error& error) {
            node.fail(error.what());
        }
    }

    /// An enumeration, or a record with a `listFields` of its own.
    template <class T>
    void read(const JsonNode& node, T& field) const {
        if constexpr (!std::is_enum_v<T>) {
            fill(field, node, _references);
        } else if constexpr (requires { enumNames(field); }) {
            field = namedMember<T>(node);
        } else {
            field = static_cast<T>(node.asInt32());
        }
    }

    template <class E>
    static E namedMember(const JsonNode& node) {
        for (const EnumName<E>& member : enumNames(E{})) {
            if (node.isString() ? member.name == node.asString() : member.value == E{node.asInt32()}) {
                return member.value;
            }
        }
        node.fail(fmt::format("{} is no member of {}", node.text(), typeName(typeid(E))));
    }

    const JsonNode& _node;
    const References& _references;
    std::vector<std::string_view> _known{"type"};
};

} // namespace tovrelin
