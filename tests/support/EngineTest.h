#pragma once

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Widgets.h"
#include "support/Files.h"
#include "support/Matchers.h"

#include <functional>

namespace tovrelin::test {

/// An engine over an empty installation, stepped by hand, with its log on record. An exception entry that the
/// test does not take fails it.
class EngineTest : public Test {
protected:
    using Lines = std::vector<std::string>;

    EngineTest();
    ~EngineTest() override;

    void step(int frames = 1, double seconds = 1.0 / 60);

    /// For what a worker must finish first. Throws if it never happens.
    void stepUntil(const std::function<bool()>& condition, double seconds = 1.0 / 60);

    /// Steps until the operation is done, and returns it.
    template <class T>
    Operation<T> finished(Operation<T> operation) {
        stepUntil([&operation] { return operation.done(); });
        return operation;
    }

    /// Opens a scene "test" with the given JSON array of objects.
    void openScene(const std::string& objects);
    void addResource(const std::string& fileName, std::string_view bytes);
    void useSampleResources();

    /// Clicks the middle of a widget and runs a frame.
    void click(Handle<Widget> widget);

    template <class T>
    static Handle<T> find(const std::string& objectName) {
        return Scene::get().require(objectName)->require<T>();
    }

    bool logged(const std::string& message) const;
    Lines takeExceptions() { return std::exchange(_exceptions, {}); }

    TemporaryFolder folder;

    /// The messages of all entries, and of the error and warning entries alone.
    Lines log;
    Lines errors;
    Lines warnings;

    /// A fixture whose services the engine's workers use resets it in its destructor.
    std::optional<Engine> engine{folder.path()};

private:
    Lines _exceptions;
    ListenerId _listener;
};

} // namespace tovrelin::test
