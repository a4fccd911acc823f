#include "display/InterfacePainter.h"
#include "display/ScenePainter.h"
#include "display/Window.h"
#include "engine/render/Renderers.h"
#include "support/EngineTest.h"

#include <sys/resource.h>

#include <cstdlib>

namespace tovrelin::test {
namespace {

/// Paints into memory, and looks at the middle pixel.
class PainterTest : public EngineTest {
protected:
    static constexpr Uint32 black = 0, red = 0xF00000, green = 0x00F000, yellow = 0xF0F000;

    PainterTest() { Screen::get().size = {100, 100}; }

    Uint32 paint() {
        paintScene(painter);
        paintCanvas(painter);
        painter.present();
        return static_cast<const Uint32*>(surface->pixels)[50 * 100 + 50] & 0xF0F0F0; // blending rounds
    }

    Owned<SDL_Surface, SDL_FreeSurface> surface{
        SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888)};
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
    Painter painter{*renderer};
};

TEST_F(PainterTest, SpritesAreSortedBlendedAndCulled) {
    useSampleResources();
    addResource("Light.data.json", R"({"type": "Material", "shader": "Additive"})");
    // The middle of the digit 8 is white.
    openScene(R"([{"name": "camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
        {"name": "near", "position": [0, 0, -1], "scale": [9, 9, 1], "components": [
            {"type": "SpriteRenderer", "sprite": "digits/8", "color": [1, 0, 0, 1]}]},
        {"name": "far", "scale": [9, 9, 1], "components": [
            {"type": "SpriteRenderer", "sprite": "digits/8", "color": [0, 1, 0, 1]}]}])");
    const auto far = find<SpriteRenderer>("far");
    EXPECT_EQ(paint(), red);
    far->sortingOrder = 1;
    EXPECT_EQ(paint(), green);
    far->setMaterial(BuiltInResources::get().load<Material>("Light"));
    EXPECT_EQ(paint(), yellow);

    far->object().local = {.position = {0, 0, -100}, .scale = Vec3(100)};
    Scene::get().require("near")->setActive(false);
    EXPECT_EQ(paint(), black);
}

TEST_F(PainterTest, APictureFarLargerThanTheScreenIsDrawnInLittleMemory) {
    useSampleResources();
    openScene(R"([{"name": "camera", "position": [0, 0, -0.31], "components": [{"type": "Camera"}]},
        {"name": "huge", "components": [{"type": "SpriteRenderer", "sprite": "digits/8", "color": [1, 0, 0, 1]}]}])");
    const auto peakKibibytes = [] {
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    const long before = peakKibibytes();
    for (const float turn : {0.0f, 30.0f}) {
        for (const float scale : {3.0f, 40.0f, 1e4f, 1e9f}) {
            Scene::get().require("huge")->local = {.eulerAngles = {0, 0, turn}, .scale = Vec3(scale)};
            EXPECT_EQ(paint(), red) << scale << " at " << turn;
        }
    }
    openScene(
        R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"name": "huge", "components": [
        {"type": "Panel", "image": "digits/8", "color": [0, 1, 0, 1], "anchors": [-40, -40, 41, 41]}]}]}])");
    EXPECT_EQ(paint(), green);
    EXPECT_LT(peakKibibytes() - before, 50 << 10);
}

TEST_F(PainterTest, TextIsRasterisedOnlyWhenItChangesAndOldTextIsFreed) {
    int marker = 0;
    SDL_SetTextureUserData(painter.textures.text({"steady", 20}).handle.get(), &marker);
    openScene(R"([{"name": "Canvas", "components": [{"type": "Canvas", "shortSide": 100}],
                   "children": [{"name": "label", "components": [{"type": "TextLabel"}]}]}])");
    for (int frame = 0; frame < 100; ++frame) {
        find<TextLabel>("label")->setText("帧\xFF " + std::to_string(frame));
        EXPECT_EQ(SDL_GetTextureUserData(painter.textures.text({"steady", 20}).handle.get()), &marker);
        paint();
        ASSERT_EQ(painter.textures.count(), 2);
    }
}

class PauseWitness : public Component {
    void onPause(bool paused) override { Log::info(paused ? "paused" : "resumed"); }
};

using WindowTest = EngineTest;

TEST_F(WindowTest, FollowsMinimisingClosingAndTheSleepTimeout) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    Window window(*engine, "test");
    Scene::get().create("witness")->add<PauseWitness>();
    window.pollInput();
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());

    Screen::get().sleepTimeout = Screen::noTimeout;
    for (const Uint8 change :
         {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event event{SDL_WINDOWEVENT};
        event.window.event = change;
        SDL_PushEvent(&event);
    }
    SDL_Event close{SDL_QUIT};
    SDL_PushEvent(&close);
    window.pollInput();
    EXPECT_THAT(log, ElementsAre("paused", "resumed"));
    EXPECT_TRUE(Application::get().quitRequested());
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

} // namespace
} // namespace tovrelin::test
