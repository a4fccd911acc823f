#include "support/EngineTest.h"

#include "engine/ui/Canvas.h"

#include <chrono>
#include <thread>

namespace tovrelin::test {

EngineTest::EngineTest() {
    Application::get().persistentDataPath = folder / "data";
    Application::get().pluginsPath = built("sample/app/plugins");
    _listener = Log::written().add([this](const std::string& message, const std::string&, LogType type) {
        log.push_back(message);
        if (type == LogType::Exception) {
            _exceptions.push_back(message);
        } else if (type == LogType::Error) {
            errors.push_back(message);
        } else if (type == LogType::Warning) {
            warnings.push_back(message);
        }
    });
}

EngineTest::~EngineTest() {
    engine.reset();
    Log::written().remove(_listener);
    EXPECT_THAT(_exceptions, IsEmpty());
}

void EngineTest::step(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) {
        engine->runFrame(seconds);
    }
}

void EngineTest::stepUntil(const std::function<bool()>& condition, double seconds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 60s;
    while (!condition()) {
        if (steady_clock::now() > deadline) {
            throw Error("the awaited thing never happened; the log: " + PrintToString(log));
        }
        std::this_thread::sleep_for(1ms);
        step(1, seconds);
    }
}

void EngineTest::openScene(const std::string& objects) {
    write(folder / "scenes/test.json", "{\"objects\": " + objects + '}');
    engine->openScene("test");
}

void EngineTest::addResource(const std::string& fileName, std::string_view bytes) {
    write(folder / "resources" / fileName, bytes);
}

void EngineTest::useSampleResources() {
    fs::copy(built("sample/app/resources"), folder / "resources", fs::copy_options::recursive);
}

void EngineTest::click(Handle<Widget> widget) {
    const std::vector<PlacedWidget> widgets = Canvas::layOutAll();
    const auto placed = std::ranges::find(widgets, widget, &PlacedWidget::widget);
    ASSERT_NE(placed, widgets.end()) << "the widget is not on the screen";
    const Vec2 middle = placed->rect.corner + placed->rect.size / 2.0f;
    engine->click({middle, middle});
    step();
}

bool EngineTest::logged(const std::string& message) const {
    return std::ranges::find(log, message) != log.end();
}

} // namespace tovrelin::test
