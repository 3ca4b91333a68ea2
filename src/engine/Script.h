#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Letterbox.h"
#include "engine/PointerAction.h"

namespace dv {

// Where a scripted gesture lands: an object by its path (its sprite's centre
// on screen, found when the gesture starts) or a canvas point.
using ScriptTarget = std::variant<std::string, PixelPoint>;

struct ScriptEvent {
    enum class Kind { Tap, Drag, Back, Text, Zoom };
    Kind kind = Kind::Tap;
    double at = 0;  // simulated seconds since start-up
    ScriptTarget from;
    ScriptTarget to;     // drags only
    double seconds = 0;  // drags only: how long the pointer takes from `from` to `to`
    std::string text;    // text only: what is typed into the focused input field
    int zoom = 0;        // zooms only: 1 in, -1 out
};

struct Script {
    std::vector<ScriptEvent> events;  // ordered by `at`
};

// Reads the JSON format of docs/headless.md. Throws std::runtime_error with
// the offending event's index on a malformed file.
Script ParseScript(std::string_view json);
Script LoadScript(const std::string& path);

// Plays a script as the same pointer actions a person's mouse makes. One
// pointer: a gesture that is due while another is still running waits for it.
class ScriptPlayer {
public:
    // Answers an object's on-screen point, or empty when no such object is active.
    using Locate = std::function<std::optional<PixelPoint>(const std::string& path)>;

    ScriptPlayer(Script script, Locate locate);

    // The actions due at this simulated time; call once per simulation step.
    std::vector<PointerAction> Step(double now);

    // The texts typed by the events handled in the last Step, in order, for
    // the focused input field; like a back press, typing waits for a gesture
    // under way, so a tap that focuses a field comes first.
    std::vector<std::string> TakeTyped() { return std::exchange(typed_, {}); }

    bool Finished() const;
    // The simulated second of the next step that has actions: the very next
    // one (`now`) while a gesture is under way, else the next event's time.
    double NextDue(double now) const;
    // Gestures skipped because their object could not be found.
    const std::vector<std::string>& Misses() const { return misses_; }

private:
    std::optional<PixelPoint> Resolve(const ScriptTarget& target);

    Script script_;
    Locate locate_;
    size_t next_ = 0;
    // The gesture under way, if any.
    const ScriptEvent* current_ = nullptr;
    double startedAt_ = 0;
    PixelPoint from_;
    PixelPoint to_;
    std::vector<std::string> misses_;
    std::vector<std::string> typed_;
};

}  // namespace dv
