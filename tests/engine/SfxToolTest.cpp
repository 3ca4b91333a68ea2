// Runs the sound synthesiser the build uses on small parameter files.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The exit code is -1 when the command couldn't be started or didn't end normally, so neither can
// pass for the tool's own error code of 1.
struct RunResult {
    int exitCode;
    std::string output;
};

RunResult RunSfx(const fs::path& params, const fs::path& wav) {
    // The paths are quoted for the shell so that spaces in them survive. A pipe opened for reading
    // carries only standard output, so standard error is merged into it to catch the tool's
    // messages.
    const std::string cmd =
        std::string("'") + DEEPVEIN_SFX_BINARY + "' '" + params.string() + "' '" + wav.string() + "' 2>&1";
    RunResult r{-1, {}};
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    // A line longer than the buffer arrives in several pieces, which are simply joined. Reading
    // goes on to the end of the output before the pipe is closed, so the tool isn't cut off while
    // writing.
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), pipe)) r.output += buf.data();
    const int status = pclose(pipe);
    // The status from pclose is encoded, and the exit code may be extracted only if the process
    // exited normally.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class SfxTool : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        // Tests within one process share the name, so TearDown clears the directory between them.
        dir_ = fs::temp_directory_path() / ("sfx_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& name, const std::string& text) {
        const auto p = dir_ / name;
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the tool is started.
        std::ofstream(p) << text;
        return p;
    }

    fs::path dir_;
};

struct BadCase {
    const char* json;
    const char* problem;  // must appear in the message, after the file name
};

TEST_F(SfxTool, BadParameterFileNamesTheFileAndTheProblem) {
    // Positions in messages count from one: in "A4/1 H4/1" the bad entry is note 2 of track 1. In
    // the last row a rest of 2 beats puts the note at beat 2, beyond a loop of length 1.
    const BadCase cases[] = {
        {"{\"tracks\": [", "not valid JSON"},
        {"{}", "\"tracks\" must be a non-empty list"},
        {"{\"tracks\": [{\"instrument\": {\"wave\": \"kazoo\"}, \"notes\": \"A4/1\"}]}",
         "unknown wave \"kazoo\""},
        {"{\"tracks\": [{\"instrument\": \"lead\", \"notes\": \"A4/1\"}]}", "no instrument named \"lead\""},
        {"{\"tracks\": [{\"instrument\": {}, \"notes\": \"A4/1 H4/1\"}]}", "track 1, note 2 \"H4/1\""},
        {"{\"tracks\": [{\"instrument\": {}, \"notes\": \"A4\"}]}", "expected pitch/duration"},
        {"{\"tracks\": [{\"instrument\": {}, \"notes\": \"A4/-1\"}]}", "duration must be"},
        {"{\"tracks\": [{\"instrument\": {\"attak\": 0.1}, \"notes\": \"A4/1\"}]}", "unknown key \"attak\""},
        {"{\"tracks\": [{\"instrument\": {\"volume\": 9}, \"notes\": \"A4/1\"}]}",
         "\"volume\" = 9 is outside"},
        {"{\"loop\": true, \"tracks\": [{\"instrument\": {}, \"notes\": \"A4/1\"}]}",
         "a loop needs a \"length\""},
        {"{\"loop\": true, \"length\": 1, \"tracks\": [{\"instrument\": {}, \"notes\": \"R/2 A4/1\"}]}",
         "a note starts after the end of the loop"},
    };
    int i = 0;
    for (const auto& c : cases) {
        const auto params = Write("bad" + std::to_string(++i) + ".json", c.json);
        // The output path is the same for every case, and none may create it. A rejected parameter
        // file must leave no sound file behind.
        const auto wav = dir_ / "out.wav";
        const auto r = RunSfx(params, wav);
        EXPECT_EQ(r.exitCode, 1) << c.json;
        // The full path followed by a colon must appear in the output, so that a failed build
        // points to the file at fault.
        EXPECT_NE(r.output.find(params.string() + ": "), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.problem), std::string::npos) << c.json << "\n" << r.output;
        EXPECT_FALSE(fs::exists(wav)) << c.json;
    }
}

TEST_F(SfxTool, MissingParameterFileIsNamed) {
    const auto r = RunSfx(dir_ / "absent.json", dir_ / "out.wav");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("absent.json: cannot be read"), std::string::npos) << r.output;
}

std::vector<int16_t> ReadPcm(const fs::path& wav, int& sampleRate) {
    std::ifstream f(wav, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // EXPECT is used because the ASSERT macros work only in functions that return void.
    EXPECT_GE(bytes.size(), 44u);
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    EXPECT_EQ(std::string(bytes.data() + 8, 8), "WAVEfmt ");
    // The offsets assume the plain 44-byte WAV header, with the sample rate at byte 24 and 16-bit
    // samples from byte 44 on.
    std::memcpy(&sampleRate, bytes.data() + 24, 4);
    std::vector<int16_t> pcm((bytes.size() - 44) / 2);
    std::memcpy(pcm.data(), bytes.data() + 44, pcm.size() * 2);
    return pcm;
}

// A loop is exactly its length in beats, and a note held over the end
// sounds again at the start instead of being cut (which would click).
TEST_F(SfxTool, LoopIsExactAndWrapsItsTail) {
    // At 120 beats a minute a beat lasts 0.5 s. The rest of 3 beats puts the note at 1.5 s, and it
    // is held to the loop's end at 2 s. Its release of 0.2 s lies wholly past the end and must
    // wrap to the first 1600 samples.
    const auto params = Write("loop.json", R"({
        "tempo": 120, "length": 4, "loop": true, "sampleRate": 8000,
        "tracks": [{"instrument": {"wave": "sine", "attack": 0.01, "sustain": 1, "release": 0.2},
                    "notes": "R/3 A4/1"}]})");
    const auto wav = dir_ / "loop.wav";
    const auto r = RunSfx(params, wav);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    int rate = 0;
    const auto pcm = ReadPcm(wav, rate);
    EXPECT_EQ(rate, 8000);
    // This stops the test on a wrong length, since the loops below index up to sample 7999.
    ASSERT_EQ(pcm.size(), 2u * 8000);  // 4 beats at 120 bpm = 2 s
    int startPeak = 0, middlePeak = 0;
    // These 400 samples are the first 50 ms, well inside the wrapped release, where the sound is
    // still loud.
    for (int i = 0; i < 400; ++i)
        startPeak = std::max(startPeak, std::abs(int(pcm[i])));  // the wrapped release
    // Samples 4000 to 7999 cover 0.5 to 1 s, after the wrapped release has ended and before the
    // note begins, so they must be exactly zero.
    for (int i = 4000; i < 8000; ++i) middlePeak = std::max(middlePeak, std::abs(int(pcm[i])));  // a rest
    EXPECT_GT(startPeak, 1000);
    EXPECT_EQ(middlePeak, 0);
}

}  // namespace
