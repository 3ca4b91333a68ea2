#pragma once

#include <optional>
#include <vector>

#include "engine/Letterbox.h"
#include "engine/PointerAction.h"
#include "engine/Script.h"

namespace dv {

// The bot's one finger. A gesture is played by the same player that plays a
// --script file, so the bot's taps and drags are the pointer actions a
// scripted run (and a person's mouse) makes: press on one step, release on
// the next; a drag moves in a straight line. One gesture at a time.
class Finger {
public:
    bool Busy() const { return player_.has_value(); }
    // Ignored while a gesture is under way.
    void Tap(PixelPoint at, double now);
    void Drag(PixelPoint from, PixelPoint to, double seconds, double now);

    // The actions of this step; call once per simulation step.
    std::vector<PointerAction> Step(double now);

private:
    void Start(ScriptEvent event, double now);

    std::optional<ScriptPlayer> player_;
    double startedAt_ = 0;
};

}  // namespace dv
