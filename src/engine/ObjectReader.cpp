/*
 * Builds a tree of objects from JSON in two passes. The first, build, creates the objects
 * recursively, notes each under its name and lists each component beside its JSON node. The
 * second, fillComponents, sets the component fields and resolves references to objects through
 * objectNamed. Every read has a reader of its own, so a name is looked up only among the objects
 * of that call. If either pass throws, the unique_ptr frees what was built.
 */
#include "engine/ObjectReader.h"

#include "engine/Fields.h"
#include "engine/TypeRegistry.h"

namespace tovrelin {
namespace {

Vec3 readVector(const JsonNode& object, std::string_view name, Vec3 fallback) {
    const std::optional<JsonNode> node = object.find(name);
    return node ? Fields::vector<3>(*node) : fallback;
}

} // namespace

std::unique_ptr<SceneObject> ObjectReader::readScene(const JsonNode& scene, AssetSource& assets) {
    scene.allowOnly({"objects"});
    ObjectReader reader;
    std::unique_ptr<SceneObject> holder(new SceneObject(""));
    for (const JsonNode& object : scene["objects"].elements()) {
        holder->adopt(reader.build(object));
    }
    reader.fillComponents(assets);
    return holder;
}

std::unique_ptr<SceneObject> ObjectReader::readObject(const JsonNode& object, AssetSource& assets) {
    ObjectReader reader;
    std::unique_ptr<SceneObject> root = reader.build(object);
    reader.fillComponents(assets);
    return root;
}

std::unique_ptr<SceneObject> ObjectReader::build(const JsonNode& node) {
    node.allowOnly({"name", "active", "position", "rotation", "scale", "components", "children"});

    std::unique_ptr<SceneObject> object(new SceneObject(node["name"].asString()));
    // Duplicate names are kept here and become an error only when a field refers to one.
    _objects.emplace(object->name(), object.get());
    if (const std::optional<JsonNode> active = node.find("active")) {
        object->setActive(active->asBool());
    }
    // An absent key leaves position and rotation at 0 and scale at 1.
    object->local = {readVector(node, "position", Vec3(0)), readVector(node, "rotation", Vec3(0)),
                     readVector(node, "scale", Vec3(1))};

    for (const JsonNode& component : node.elementsOf("components")) {
        _components.emplace_back(object->addComponent(TypeRegistry::get().component(component["type"])),
                                 component);
    }
    for (const JsonNode& child : node.elementsOf("children")) {
        object->adopt(build(child));
    }
    return object;
}

void ObjectReader::fillComponents(AssetSource& assets) const {
    const References references{[this](const JsonNode& name) { return objectNamed(name); }, assets};
    for (const auto& [component, node] : _components) {
        Fields::fill(*component, node, references);
    }
}

Handle<SceneObject> ObjectReader::objectNamed(const JsonNode& name) const {
    const std::size_t count = _objects.count(name.asString());
    // A reference must be unambiguous: if two objects share the name, the count is 2 and the
    // referring node reports it, instead of one being picked by file order.
    if (count != 1) {
        name.fail((count == 0 ? "no object of this file is named " : "several objects are named ") +
                  name.text());
    }
    return _objects.find(name.asString())->second;
}

} // namespace tovrelin
