// Runs the game binary itself, headless, the way CI and a person at a
// terminal do.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "engine/FilePreferenceStore.h"
#include "engine/Gallery.h"
#include "engine/demo/DemoScene.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

// These tests are about the engine, not the game: the binary runs its demo scene.
test::GameChild Spawn(std::vector<std::string> args) {
    args.insert(args.begin(), "--demo");
    return test::SpawnGame(args);
}

// Runs the demo to its end and keeps only the exit code. The test:: prefix selects the shared
// helper rather than this function.
int RunGame(std::vector<std::string> args) {
    args.insert(args.begin(), "--demo");
    return test::RunGame(args).exitCode;
}

// The folder is named after the process and the test. A parameterised test has a slash in its
// name, as in "RunsTheQuitHooksAndExitsZero/Term", so the path gains a level, which
// create_directories fills in.
class GameBinary : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(testing::TempDir()) / ("binary_" + std::to_string(getpid()) + "_" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const char* name) const { return (dir / name).string(); }

    fs::path dir;
};

struct Rgb {
    int r, g, b;
};

// Rows are pitch bytes apart, which can be more than width times pixel size. Copying just
// BytesPerPixel bytes into a zeroed word avoids reading past a three-byte pixel and needs no
// alignment. The point must lie inside the picture.
Rgb PixelAt(SDL_Surface* s, int x, int y) {
    Uint8 r, g, b;
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    SDL_GetRGB(pixel, s->format, &r, &g, &b);
    return {r, g, b};
}

// The part after "@" is the moment of the picture, 1.5 s into a run of 2 s. Nothing here creates
// the shots folder, so the game has to.
TEST_F(GameBinary, HeadlessRunWritesAScreenshotAndExitsZero) {
    const std::string shot = Path("shots/demo.png");
    ASSERT_EQ(RunGame({"--headless", "--speed", "max", "--seed", "3", "--quit-after", "2", "--screenshot",
                       shot + "@1.5", "--data-dir", Path("data")}),
              0);
    ASSERT_TRUE(fs::exists(shot));

    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 1080);
    EXPECT_EQ(image->h, 1920);
    // Not blank: the brightness varies across the picture.
    double sum = 0, sumSquares = 0;
    int n = 0;
    // Every 16th pixel both ways gives 68 columns by 120 rows, 8160 samples.
    for (int y = 0; y < image->h; y += 16)
        for (int x = 0; x < image->w; x += 16) {
            const Rgb p = PixelAt(image, x, y);
            const double v = (p.r + p.g + p.b) / 3.0;
            sum += v;
            sumSquares += v * v;
            ++n;
        }
    // Mean of the squares minus the square of the mean. A picture of one colour gives 0, and the
    // limit of 100 stands for a standard deviation of 10 brightness levels.
    const double variance = sumSquares / n - (sum / n) * (sum / n);
    EXPECT_GT(variance, 100.0);
    // The demo button's green body sits at the bottom middle of the canvas.
    const Rgb green = PixelAt(image, 400, 1700);
    // A tolerance of 4 lets red run from 95 to 103, for example.
    EXPECT_NEAR(green.r, 0x63, 4);
    EXPECT_NEAR(green.g, 0xC7, 4);
    EXPECT_NEAR(green.b, 0x4D, 4);
    SDL_FreeSurface(image);
}

TEST_F(GameBinary, GalleryWritesASheetForEveryRegisteredKind) {
    const std::string out = Path("gallery");
    ASSERT_EQ(RunGame({"--headless", "--gallery", out, "--data-dir", Path("data")}), 0);
    // Without this check an empty registry would let the loop pass having looked at nothing. The
    // names come from this process and the pictures from the child, so both must register the same
    // sheets.
    ASSERT_FALSE(Gallery::Global().Sheets().empty());
    for (const GallerySheet& sheet : Gallery::Global().Sheets()) {
        const std::string file = out + "/" + sheet.name + ".png";
        SDL_Surface* image = IMG_Load(file.c_str());
        ASSERT_NE(image, nullptr) << file << ": " << IMG_GetError();
        EXPECT_EQ(image->w, 1080);
        EXPECT_EQ(image->h, 1920);
        SDL_FreeSurface(image);
    }
}

TEST_F(GameBinary, SameSeedAndScriptDrawTheSameFrames) {
    const std::string script = Path("taps.json");
    std::ofstream(script)
        << R"({"events": [{"at": 0.3, "tap": "Canvas/Button"}, {"at": 0.6, "tap": [540, 1680]}]})";
    auto run = [&](const char* shot) {
        return RunGame({"--headless", "--speed", "max", "--seed", "9", "--script", script, "--quit-after",
                        "1", "--screenshot", Path(shot) + "@1", "--data-dir", Path("data")});
    };
    ASSERT_EQ(run("a.png"), 0);
    ASSERT_EQ(run("b.png"), 0);
    auto bytes = [](const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Compares the encoded files rather than decoded pixels, so the PNG writer has to be
    // repeatable as well.
    EXPECT_EQ(bytes(Path("a.png")), bytes(Path("b.png")));
}

// A bad value for a known flag and an unknown flag both give 2, distinct from the 1 of a run that
// fails later.
TEST_F(GameBinary, BadArgumentsPrintUsageAndExitTwo) {
    EXPECT_EQ(RunGame({"--headless", "--speed", "fast"}), 2);
    EXPECT_EQ(RunGame({"--no-such-flag"}), 2);
}

TEST_F(GameBinary, UnwritableScreenshotFailsTheRun) {
    // A regular file stands where the screenshot needs a folder, so the write fails whatever
    // rights the user has.
    std::ofstream(Path("file")) << "x";
    EXPECT_EQ(RunGame({"--headless", "--speed", "max", "--quit-after", "0.5", "--screenshot",
                       Path("file") + "/under-a-file.png@0.1", "--data-dir", Path("data")}),
              1);
}

class QuitSignal : public GameBinary, public testing::WithParamInterface<int> {};

TEST_P(QuitSignal, RunsTheQuitHooksAndExitsZero) {
    // Paced to real time with no end, so only the signal stops it. The
    // screenshot's log line says the loop is running.
    const test::GameChild child = Spawn({"--headless", "--speed", "1", "--data-dir", Path("data"),
                                         "--screenshot", Path("running.png") + "@0.1"});
    // Must hold before kill below: a pid of 0 or -1 would signal the test's own process group or
    // every process it may reach.
    ASSERT_GT(child.pid, 0);
    const std::string seen = test::ReadUntil(child.stderrFd, "screenshot");
    ASSERT_NE(seen.find("screenshot"), std::string::npos) << seen;
    kill(child.pid, GetParam());
    // The game is not expected to print this marker, so no match cuts the read short, and the rest
    // of its output is taken in before waiting for the exit.
    test::ReadUntil(child.stderrFd, "\x01never");
    EXPECT_EQ(test::WaitGame(child), 0);
    // Opened only after the child has exited, to see what its quit hooks saved. SetUp emptied the
    // folder, so the key cannot stem from an earlier run.
    FilePreferenceStore store(dir / "data");
    EXPECT_TRUE(store.HasKey(DemoLifecycle::kQuitKey));
    EXPECT_GT(store.GetInt(DemoLifecycle::kQuitKey), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal, testing::Values(SIGTERM, SIGINT), [](const auto& info) {
    return std::string(info.param == SIGTERM ? "Term" : "Int");
});

}  // namespace
}  // namespace dv
