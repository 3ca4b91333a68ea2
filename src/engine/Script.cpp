/*
 * Turns JSON text into a list of timed events and plays that list back as pointer actions. Parsing
 * checks each event before the list is sorted by time, so the player can rely on the order. Step
 * walks the list with next_ and holds at most one gesture in current_: one call sends its press,
 * later calls its moves and release. The times given to Step must not run backwards.
 */
#include "engine/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace dv {
namespace {

using nlohmann::json;

// A missing key counts as 0, so an event without "at" is due at once.
double NonNegative(const json& j, const char* key, size_t index) {
    if (!j.contains(key)) return 0;
    const json& v = j.at(key);
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0)
        throw std::runtime_error(fmt::format("script event {}: \"{}\" must be a number >= 0", index, key));
    return v.get<double>();
}

ScriptTarget Target(const json& j, const char* what, size_t index) {
    if (j.is_string() && !j.get<std::string>().empty()) return j.get<std::string>();
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
        return PixelPoint{j[0].get<float>(), j[1].get<float>()};
    throw std::runtime_error(
        fmt::format("script event {}: {} must be an object path or an [x, y] canvas point", index, what));
}

}  // namespace

Script ParseScript(std::string_view text) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        throw std::runtime_error(fmt::format("script is not JSON: {}", e.what()));
    }
    if (!doc.is_object() || !doc.contains("events") || !doc["events"].is_array())
        throw std::runtime_error("script must be an object with an \"events\" array");

    Script script;
    size_t index = 0;
    for (const json& e : doc["events"]) {
        if (!e.is_object()) throw std::runtime_error(fmt::format("script event {}: not an object", index));
        ScriptEvent event;
        event.at = NonNegative(e, "at", index);
        // Only a key's presence counts: {"back": false} is still a back press, and an event with
        // both "tap" and "drag" gives 2 and is refused.
        const int kinds = int(e.contains("tap")) + int(e.contains("drag")) + int(e.contains("back")) +
                          int(e.contains("type")) + int(e.contains("zoom"));
        if (kinds != 1)
            throw std::runtime_error(fmt::format(
                "script event {}: needs exactly one of \"tap\", \"drag\", \"back\", \"type\", \"zoom\"",
                index));
        if (e.contains("tap")) {
            event.kind = ScriptEvent::Kind::Tap;
            event.from = Target(e["tap"], "\"tap\"", index);
        } else if (e.contains("drag")) {
            const json& d = e["drag"];
            if (!d.is_object() || !d.contains("from") || !d.contains("to"))
                throw std::runtime_error(
                    fmt::format("script event {}: \"drag\" needs \"from\" and \"to\"", index));
            event.kind = ScriptEvent::Kind::Drag;
            event.from = Target(d["from"], "\"from\"", index);
            event.to = Target(d["to"], "\"to\"", index);
            event.seconds = NonNegative(d, "seconds", index);
        } else if (e.contains("type")) {
            if (!e["type"].is_string())
                throw std::runtime_error(fmt::format("script event {}: \"type\" needs a text", index));
            event.kind = ScriptEvent::Kind::Text;
            event.text = e["type"].get<std::string>();
        } else if (e.contains("zoom")) {
            const json& z = e["zoom"];
            if (!z.is_number_integer() || (z != 1 && z != -1))
                throw std::runtime_error(
                    fmt::format("script event {}: \"zoom\" is 1 (in) or -1 (out)", index));
            event.kind = ScriptEvent::Kind::Zoom;
            event.zoom = z.get<int>();
        } else {
            event.kind = ScriptEvent::Kind::Back;
        }
        script.events.push_back(std::move(event));
        ++index;
    }
    // Events with equal times keep their file order, so a tap written before a text at the same
    // second is handled first. Sorting waits until the loop is done, so the index in error
    // messages is the position in the file.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
    return script;
}

Script LoadScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("cannot read script {}", path));
    std::stringstream buffer;
    buffer << in.rdbuf();
    try {
        return ParseScript(buffer.str());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(fmt::format("{}: {}", path, e.what()));
    }
}

ScriptPlayer::ScriptPlayer(Script script, Locate locate)
    : script_(std::move(script)), locate_(std::move(locate)) {}

bool ScriptPlayer::Finished() const {
    return !current_ && next_ >= script_.events.size();
}

// An event held up by a gesture can give a time before now; with no events left the answer is
// infinity.
double ScriptPlayer::NextDue(double now) const {
    if (current_) return now;
    return next_ < script_.events.size() ? script_.events[next_].at : std::numeric_limits<double>::infinity();
}

// A failed lookup, or a player without a locate_ function, notes the path in misses_; a canvas
// point cannot miss.
std::optional<PixelPoint> ScriptPlayer::Resolve(const ScriptTarget& target) {
    if (const auto* point = std::get_if<PixelPoint>(&target)) return *point;
    const auto& path = std::get<std::string>(target);
    auto found = locate_ ? locate_(path) : std::nullopt;
    if (!found) misses_.push_back(path);
    return found;
}

std::vector<PointerAction> ScriptPlayer::Step(double now) {
    using K = PointerAction::Kind;
    std::vector<PointerAction> out;
    if (current_) {
        // A tap releases on the step after its press, so the press is seen on a frame of its own.
        const double span = current_->kind == ScriptEvent::Kind::Drag ? current_->seconds : 0;
        // A drag from x 100 to 200 with seconds 0.5, begun at 2.0, has t = 0.2 and x = 120 when
        // now is 2.1. A zero span skips the division and ends at once.
        const double t = span > 0 ? std::clamp((now - startedAt_) / span, 0.0, 1.0) : 1.0;
        const PixelPoint p{from_.x + (to_.x - from_.x) * float(t), from_.y + (to_.y - from_.y) * float(t)};
        if (t < 1.0) {
            out.push_back({K::Move, p});
            return out;
        }
        // A step can jump past the end time, so the last move goes to the exact end before the
        // release.
        if (current_->kind == ScriptEvent::Kind::Drag) out.push_back({K::Move, to_});
        out.push_back({K::Up, to_});
        // Events already due wait for the next step, because this one returns here.
        current_ = nullptr;
        return out;
    }
    // Back, text and zoom take no time, so several can be handled in one step; the first gesture
    // that starts ends the loop.
    while (next_ < script_.events.size() && script_.events[next_].at <= now) {
        const ScriptEvent& e = script_.events[next_++];
        if (e.kind == ScriptEvent::Kind::Back) {
            out.push_back({K::Back, {}});
            continue;
        }
        if (e.kind == ScriptEvent::Kind::Text) {
            typed_.push_back(e.text);
            continue;
        }
        if (e.kind == ScriptEvent::Kind::Zoom) {
            out.push_back({e.zoom > 0 ? K::ZoomIn : K::ZoomOut, {}});
            continue;
        }
        const auto from = Resolve(e.from);
        // Both ends are looked up before the check, so a drag with two missing objects adds two
        // misses, while a tap reuses its one lookup.
        const auto to = e.kind == ScriptEvent::Kind::Drag ? Resolve(e.to) : from;
        if (!from || !to) continue;
        // This points into script_.events, so that vector must not change while a gesture runs.
        current_ = &e;
        // Counted from now, not from e.at, so a drag that had to wait still takes its full
        // seconds.
        startedAt_ = now;
        from_ = *from;
        to_ = *to;
        out.push_back({K::Down, from_});
        break;
    }
    return out;
}

}  // namespace dv
