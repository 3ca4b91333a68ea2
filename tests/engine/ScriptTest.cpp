/*
 * Checks the parser for JSON input scripts and the player that turns a parsed script into pointer
 * actions and typed text. A test parses a script, gives the player a function that turns object
 * paths into pixel points, and calls Step with rising times. Each step returns the actions due by
 * then, while typed text is fetched separately through TakeTyped. Gestures run one after another,
 * so an event's time is the earliest it can start and not a promise.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "engine/Script.h"

namespace dv {
namespace {

using K = PointerAction::Kind;

// The parameter is the whole script as JSON text.
class BadScripts : public testing::TestWithParam<const char*> {};

// Bad input has to surface as std::runtime_error while parsing, before a player exists.
TEST_P(BadScripts, AreRejectedWithAReason) {
    EXPECT_THROW(ParseScript(GetParam()), std::runtime_error);
}

// The first rows fail on overall shape: empty text, an array at the top, no "events" list, and an
// event that isn't an object. The later ones hold an events list whose single event has a bad
// time, gesture or value.
INSTANTIATE_TEST_SUITE_P(
    Table, BadScripts,
    testing::Values("", "[]", R"({"taps": []})", R"({"events": [3]})",
                    R"({"events": [{"at": 1}]})",                            // no gesture
                    R"({"events": [{"at": 1, "tap": "A", "back": true}]})",  // two gestures
                    R"({"events": [{"at": -1, "tap": "A"}]})",               // negative time
                    R"({"events": [{"at": "soon", "tap": "A"}]})",
                    R"({"events": [{"tap": ""}]})",   // empty path
                    R"({"events": [{"tap": [1]}]})",  // point of one number
                    R"({"events": [{"tap": [1, "y"]}]})",
                    R"({"events": [{"drag": {"from": "A"}}]})",  // no end
                    R"({"events": [{"drag": {"from": "A", "to": "B", "seconds": -2}}]})",
                    R"({"events": [{"type": 42}]})"));  // typing needs a text

// The script lists the event at 2 s before the one at 0.5 s, and parsing swaps them.
TEST(Script, EventsAreOrderedByTime) {
    const Script s = ParseScript(R"({"events": [{"at": 2, "back": true}, {"at": 0.5, "tap": [10, 20]}]})");
    ASSERT_EQ(s.events.size(), 2u);
    EXPECT_EQ(s.events[0].kind, ScriptEvent::Kind::Tap);
    EXPECT_EQ(s.events[1].kind, ScriptEvent::Kind::Back);
}

// Runs a player step by step at 1/10 s and records what each step produced.
std::vector<std::vector<PointerAction>> Play(ScriptPlayer& player, int steps) {
    // Index i holds what the step at i tenths of a second returned, so steps[2] is the step at 0.2
    // s.
    std::vector<std::vector<PointerAction>> out;
    // Step takes the time since the start, not the time since the last step. Multiplying avoids
    // the rounding error that repeated adding would build up.
    for (int i = 0; i < steps; ++i) out.push_back(player.Step(i * 0.1));
    return out;
}

TEST(ScriptPlayer, TapPressesOnItsStepAndReleasesOnTheNext) {
    ScriptPlayer player(ParseScript(R"({"events": [{"at": 0.2, "tap": "Root/Button"}]})"),
                        [](const std::string& path) -> std::optional<PixelPoint> {
                            if (path == "Root/Button") return PixelPoint{100, 200};
                            return std::nullopt;
                        });
    const auto steps = Play(player, 5);
    EXPECT_TRUE(steps[0].empty() && steps[1].empty());
    EXPECT_EQ(steps[2], (std::vector<PointerAction>{{K::Down, {100, 200}}}));
    EXPECT_EQ(steps[3], (std::vector<PointerAction>{{K::Up, {100, 200}}}));
    EXPECT_TRUE(steps[4].empty());
    EXPECT_TRUE(player.Finished());
    EXPECT_TRUE(player.Misses().empty());
}

// The drag covers 400 pixels in 0.4 s, so a step of 0.1 s moves it by 100: 1000, 900, 800, 700,
// 600. Both ends are given as points, so no path lookup is passed in.
TEST(ScriptPlayer, DragMovesInAStraightLineOverItsSeconds) {
    ScriptPlayer player(
        ParseScript(
            R"({"events": [{"at": 0, "drag": {"from": [0, 1000], "to": [0, 600], "seconds": 0.4}}]})"),
        {});
    const auto steps = Play(player, 6);
    EXPECT_EQ(steps[0], (std::vector<PointerAction>{{K::Down, {0, 1000}}}));
    EXPECT_EQ(steps[1], (std::vector<PointerAction>{{K::Move, {0, 900}}}));
    EXPECT_EQ(steps[2], (std::vector<PointerAction>{{K::Move, {0, 800}}}));
    EXPECT_EQ(steps[3], (std::vector<PointerAction>{{K::Move, {0, 700}}}));
    // The last step returns two actions, and the Move comes first so that the pointer is at its
    // end point when it is released.
    EXPECT_EQ(steps[4], (std::vector<PointerAction>{{K::Move, {0, 600}}, {K::Up, {0, 600}}}));
    EXPECT_TRUE(steps[5].empty());
}

// The tap is due at 0.1 s, in the middle of a drag that lasts until 0.2 s. It starts on the step
// after the drag's release and not on the same one, so the two gestures don't share a step.
TEST(ScriptPlayer, AGestureDueDuringAnotherWaitsForIt) {
    ScriptPlayer player(ParseScript(R"({"events": [
        {"at": 0, "drag": {"from": [0, 0], "to": [0, 100], "seconds": 0.2}},
        {"at": 0.1, "tap": [5, 5]}]})"),
                        {});
    const auto steps = Play(player, 5);
    EXPECT_EQ(steps[2].back().kind, K::Up);
    EXPECT_EQ(steps[3], (std::vector<PointerAction>{{K::Down, {5, 5}}}));
    EXPECT_EQ(steps[4], (std::vector<PointerAction>{{K::Up, {5, 5}}}));
}

// Both events are due at 0 and keep their order in the script. The text waits for the tap's Down
// and Up and comes on the third step, with no pointer action beside it. Step is called by hand
// here because TakeTyped has to be checked between steps.
TEST(ScriptPlayer, TypingFollowsTheTapBeforeItAndNeedsNoPointer) {
    ScriptPlayer player(ParseScript(R"({"events": [{"at": 0, "tap": [5, 5]}, {"at": 0, "type": "Ab&金"}]})"),
                        {});
    EXPECT_EQ(player.Step(0), (std::vector<PointerAction>{{K::Down, {5, 5}}}));
    EXPECT_TRUE(player.TakeTyped().empty());
    EXPECT_EQ(player.Step(0.1), (std::vector<PointerAction>{{K::Up, {5, 5}}}));
    EXPECT_TRUE(player.Step(0.2).empty());
    EXPECT_EQ(player.TakeTyped(), std::vector<std::string>{"Ab&金"});
    EXPECT_TRUE(player.Finished());
}

// A path that can't be found costs no step: Back, due at the same time, still comes on the first
// one. The path is recorded in Misses, and the script still counts as finished.
TEST(ScriptPlayer, AMissingObjectIsSkippedAndReported) {
    ScriptPlayer player(ParseScript(R"({"events": [{"at": 0, "tap": "Gone"}, {"at": 0, "back": true}]})"),
                        [](const std::string&) { return std::nullopt; });
    const auto steps = Play(player, 2);
    EXPECT_EQ(steps[0], (std::vector<PointerAction>{{K::Back, {}}}));
    EXPECT_EQ(player.Misses(), std::vector<std::string>{"Gone"});
    EXPECT_TRUE(player.Finished());
}

}  // namespace
}  // namespace dv
