#pragma once

#include "base/JsonNode.h"
#include "engine/Component.h"
#include "engine/Service.h"
#include "engine/assets/Asset.h"

#include <map>
#include <memory>
#include <string>

namespace tovrelin {

/// The component and data-asset classes that a file may name as its "type". A logic module may add its own.
class TypeRegistry : public Service<TypeRegistry> {
public:
    /// Makes each class known by its own name, without namespaces. A name that is taken stays with its class.
    template <class... Types>
    void add() {
        (addOne<Types>(), ...);
    }

    /// Both throw a FormatError at `name` if no such class is known.
    const ComponentType& component(const JsonNode& name) const;
    std::shared_ptr<DataAsset> createDataAsset(const JsonNode& name) const;

private:
    template <class T>
    void addOne() {
        if constexpr (std::derived_from<T, Component>) {
            _components.emplace(typeName(typeid(T)), ComponentType::of<T>());
        } else {
            _dataAssets.emplace(typeName(typeid(T)),
                                []() -> std::shared_ptr<DataAsset> { return std::make_shared<T>(); });
        }
    }

    std::map<std::string, ComponentType> _components;
    std::map<std::string, std::shared_ptr<DataAsset> (*)()> _dataAssets;
};

} // namespace tovrelin
