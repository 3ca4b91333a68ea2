#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/demo/DemoScene.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

// The folder name carries the process id, so test processes running side by side do not share it.
// Tests within one process do, which is why SetUp clears it before use.
class DemoScene : public testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(DEEPVEIN_TEST_ASSETS);
        dir = fs::path(testing::TempDir()) / ("demo_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // An empty script leaves scriptPath unset by this helper, and no file is written. Otherwise
    // the temporary stream closes at the end of its statement, so the script is complete on disk
    // before an Application can open it.
    AppOptions Headless(const std::string& script, double seconds) {
        AppOptions o;
        o.headless = true;
        o.speed.reset();
        o.seed = 1;
        o.quitAfter = seconds;
        o.dataDir = (dir / "data").string();
        if (!script.empty()) {
            o.scriptPath = (dir / "script.json").string();
            std::ofstream(o.scriptPath) << script;
        }
        return o;
    }

    fs::path dir;
};

struct TapCase {
    const char* name;
    const char* script;
    int taps;
};

class DemoTaps : public DemoScene, public testing::WithParamInterface<TapCase> {};

// The taps come at 0.5 s and the run ends at 1.5 s, which leaves the one second that the star
// count below relies on.
TEST_P(DemoTaps, ScriptedTapsReachTheButtonOnly) {
    Application app(Headless(GetParam().script, 1.5));
    EXPECT_EQ(app.Run(DemoGame()), 0);
    GameObject* button = app.GetWorld().Find("Canvas/Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetComponent<DemoTapButton>()->Taps(), GetParam().taps);
    // Each counted tap sends up a star that is still on its way after a second.
    int risers = 0;
    // Only root objects are looked at, so a DemoRiser placed under a parent would not be counted.
    for (GameObject* root : app.GetWorld().ActiveScene()->GetRootGameObjects())
        risers += root->GetComponent<DemoRiser>() ? 1 : 0;
    EXPECT_EQ(risers, GetParam().taps);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, DemoTaps,
    testing::Values(
        TapCase{"ByPath", R"({"events": [{"at": 0.5, "tap": "Canvas/Button"}]})", 1},
        TapCase{"ByCanvasPoint", R"({"events": [{"at": 0.5, "tap": [540, 1680]}]})", 1},
        TapCase{"Twice",
                R"({"events": [{"at": 0.5, "tap": "Canvas/Button"}, {"at": 0.5, "tap": "Canvas/Button"}]})",
                2},
        // The sky above the button has no target.
        TapCase{"Elsewhere", R"({"events": [{"at": 0.5, "tap": [540, 300]}]})", 0},
        // A press on the button that slides off before release is no click.
        TapCase{
            "DraggedOff",
            R"({"events": [{"at": 0.5, "drag": {"from": [540, 1680], "to": [540, 900], "seconds": 0.2}}]})",
            0}),
    [](const auto& info) { return std::string(info.param.name); });

// SDL events as a mouse or a phone sends them, queued before the run so they arrive on its first frame.
struct DeviceCase {
    const char* name;
    std::vector<SDL_Event> events;
    int taps;
};

// Coordinates are whole pixels here, unlike the fractions Finger takes. Zeroing the event first
// keeps the fields that are not set from holding garbage.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;  // fractions of the window (headless: of the picture)
    e.tfinger.y = y;
    return e;
}

// 0.875, the height the mouse cases reach with y = 1680. Together with x = 0.5, which is 540 of
// 1080, both kinds of device hit the same spot on the button.
constexpr float kButtonY = 1680.f / 1920.f;

class DemoDevices : public DemoScene, public testing::WithParamInterface<DeviceCase> {};

TEST_P(DemoDevices, MouseAndTouchBecomeTheSamePointer) {
    Application app(Headless("", 0.5));
    // The loop copies each event because SDL_PushEvent takes a non-const pointer and the
    // parameters are const.
    for (SDL_Event e : GetParam().events) SDL_PushEvent(&e);
    EXPECT_EQ(app.Run(DemoGame()), 0);
    EXPECT_EQ(app.GetWorld().Find("Canvas/Button")->GetComponent<DemoTapButton>()->Taps(), GetParam().taps);
}

// In the last case the mouse release at (540, 300) lies off the button. Were it taken for the
// release of finger 1, the press would end there and count 0 taps instead of 1.
INSTANTIATE_TEST_SUITE_P(
    Events, DemoDevices,
    testing::Values(
        DeviceCase{
            "MouseClick", {Mouse(SDL_MOUSEBUTTONDOWN, 540, 1680), Mouse(SDL_MOUSEBUTTONUP, 540, 1680)}, 1},
        DeviceCase{"RightButtonIsNoTap",
                   {Mouse(SDL_MOUSEBUTTONDOWN, 540, 1680, SDL_BUTTON_RIGHT),
                    Mouse(SDL_MOUSEBUTTONUP, 540, 1680, SDL_BUTTON_RIGHT)},
                   0},
        DeviceCase{"FingerTap",
                   {Finger(SDL_FINGERDOWN, 1, 0.5f, kButtonY), Finger(SDL_FINGERUP, 1, 0.5f, kButtonY)},
                   1},
        // A second finger is ignored while the first owns the pointer, and the
        // mouse is ignored while a finger does.
        DeviceCase{"SecondFingerAndMouseIgnored",
                   {Finger(SDL_FINGERDOWN, 1, 0.5f, kButtonY), Finger(SDL_FINGERDOWN, 2, 0.5f, 0.1f),
                    Mouse(SDL_MOUSEBUTTONUP, 540, 300), Finger(SDL_FINGERUP, 2, 0.5f, 0.1f),
                    Finger(SDL_FINGERUP, 1, 0.5f, kButtonY)},
                   1}),
    [](const auto& info) { return std::string(info.param.name); });

// An unknown path makes Run return 1, whereas the "Elsewhere" point that hits no target still ends
// with 0.
TEST_F(DemoScene, ATapOnAMissingObjectFailsTheRun) {
    Application app(Headless(R"({"events": [{"at": 0.1, "tap": "Canvas/NoSuchButton"}]})", 0.5));
    EXPECT_EQ(app.Run(DemoGame()), 1);
}

TEST_F(DemoScene, BackgroundAndForegroundReachThePauseHooks) {
    Application app(Headless("", 0.5));
    // Queued before the run starts, they arrive on its first frames.
    SDL_Event e{};
    // One SDL_Event serves for both pushes, since SDL copies it into its queue.
    e.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&e);
    e.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&e);
    EXPECT_EQ(app.Run(DemoGame()), 0);
    EXPECT_EQ(app.GetWorld().Find("Canvas")->GetComponent<DemoLifecycle>()->Pauses(), 1);
    EXPECT_FALSE(app.Paused());
}

TEST_F(DemoScene, QuitAfterCountsSimulatedSteps) {
    Application app(Headless("", 2.0));
    EXPECT_EQ(app.Run(DemoGame()), 0);
    // Frames of 1/60 s, however many of them a step covered.
    EXPECT_EQ(app.GetClock().FrameCount(), 120);
    EXPECT_NEAR(app.SimulatedSeconds(), 2.0, 1e-9);
}

}  // namespace
}  // namespace dv
