#pragma once

#include <string>

namespace tovrelin {

class Fields;

/// Content that is loaded by name and shared by all who hold it.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& name() const { return _name; }

private:
    friend class AssetSource;

    std::string _name;
};

/// A file as it is.
struct TextAsset : Asset {
    explicit TextAsset(std::string bytes) : bytes(std::move(bytes)) {}

    const std::string bytes;
};

/// A PNG image. In the scene it is centred on its object.
struct Sprite : Asset {
    static constexpr float pixelsPerSceneUnit = 100;

    explicit Sprite(std::string png) : png(std::move(png)) {}

    const std::string png;
};

/// An asset made of editor-set fields.
class DataAsset : public Asset {
public:
    /// Names each editor-set field, once.
    virtual void listFields(Fields& fields) = 0;

    /// Runs when the asset has been loaded and its fields are set. An error fails the load.
    virtual void onEnable() {}
};

} // namespace tovrelin
