#include "support/Matchers.h"
#include "support/SampleGame.h"

#include <arpa/inet.h>

#include <csignal>

namespace tovrelin::test {
namespace {

/// A point of the sample's canvas, in its units from the middle of the screen.
struct Point {
    int x;
    int y;

    int column() const { return 600 + x * 800 / 720; }
    int row() const { return 400 + y * 800 / 720; }
};

// Near the edge of each button, clear of its caption.
constexpr Point menuAgreement{-300, -108}, menuAnalytics{300, -28};
constexpr Point terms{-265, 62}, privacy{265, 62}, decline{-265, 156}, agree{265, 180}, closeText{-120, 222};
constexpr Point quit{-265, 96}, carryOn{265, 96}, confirm{-185, 62}, cancel{-185, 142};

constexpr std::uint32_t gold = 0xFAC254;
constexpr std::uint32_t card = 0x1F2642;

/// The player in a real window that fills a virtual screen, whose pixels the test can see.
class ScreenTest : public Test, public SampleGame {
protected:
    void click(Point point) const {
        run({"xdotool", "mousemove", std::to_string(point.column()), std::to_string(point.row()), "click",
             "1"},
            {display});
    }

    /// The screen is a file: a header that holds its own size and the number of palette entries, the palette,
    /// and rows of 32-bit pixels.
    std::uint32_t pixelAt(Point point) const {
        const File screen = File::open(folder / "Xvfb_screen0");
        const auto wordAt = [&screen](std::int64_t offset) {
            std::uint32_t word = 0;
            screen.readAt(offset, {reinterpret_cast<char*>(&word), sizeof word});
            return word;
        };
        const std::int64_t pixels = ntohl(wordAt(0)) + std::int64_t{12} * ntohl(wordAt(76));
        return wordAt(pixels + std::int64_t{4} * (point.row() * 1200 + point.column())) & 0xFFFFFF;
    }

    /// Each window has one gold button, and it is dimmed while another window lies on top.
    bool comesToTheTop(Point goldButton) const {
        for (int attempt = 0; attempt < 3000 && pixelAt(goldButton) != gold; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return pixelAt(goldButton) == gold;
    }

    Process server{
        {"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1200x800x24", "-fbdir", folder.path()}};
    const std::string display = "DISPLAY=:" + displayNumber();
    Process player{
        {built("bin/tovrelin"), app, "--data-dir", data, "--network", "offline"},
        {display, "SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"}};

private:
    std::string displayNumber() {
        std::string line;
        while (line.empty() || line.find_first_not_of("0123456789") != std::string::npos) {
            line = server.awaitLine("");
        }
        return line;
    }
};

using JavaScreenTest = ScreenTest;

TEST_F(ScreenTest, RealClicksLeadThroughAllWindowsAndQuit) {
    ASSERT_TRUE(comesToTheTop(menuAgreement));
    click(menuAgreement);
    for (const Point text : {terms, privacy}) {
        ASSERT_TRUE(comesToTheTop(agree));
        click(text);
        ASSERT_TRUE(comesToTheTop(closeText));
        click(closeText);
    }

    ASSERT_TRUE(comesToTheTop(agree));
    click(decline);
    ASSERT_TRUE(comesToTheTop(carryOn));
    click(agree); // covered, so it must not bring up the message box
    click(carryOn);
    ASSERT_TRUE(comesToTheTop(agree));

    click(agree);
    ASSERT_TRUE(comesToTheTop(confirm));
    EXPECT_EQ(pixelAt(cancel), card);
    click(confirm);

    ASSERT_TRUE(comesToTheTop(agree));
    click(decline);
    click(quit);
    EXPECT_EQ(player.awaitExit(), 0) << player.output();
}

TEST_F(JavaScreenTest, MinimisingAndRestoringReachTheLibrary) {
    ASSERT_TRUE(comesToTheTop(menuAgreement));
    click(menuAnalytics);
    player.awaitLine("logger_onEvent");

    // Unmapping is what a window manager does to minimise.
    const std::string window = run({"xdotool", "search", "--onlyvisible", "--name", "Tovrelin"}, {display});
    run({"xdotool", "windowunmap", window}, {display});
    player.awaitLine("logger_onEnd()");
    run({"xdotool", "windowmap", window}, {display});
    player.awaitLine("logger_onStart()");
    EXPECT_EQ(player.stop(SIGTERM), 0);
    EXPECT_EQ(player.lines().back(), "logger_onExit()");
}

} // namespace
} // namespace tovrelin::test
