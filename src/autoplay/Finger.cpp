/*
 * Turns each tap or drag into a script of one event and lets a ScriptPlayer play it. The player's
 * presence is the busy state: Start creates it, and Step drops it once finished.
 */
#include "autoplay/Finger.h"

namespace dv {

void Finger::Tap(PixelPoint at, double now) {
    ScriptEvent event;
    event.kind = ScriptEvent::Kind::Tap;
    event.from = at;
    Start(std::move(event), now);
}

void Finger::Drag(PixelPoint from, PixelPoint to, double seconds, double now) {
    ScriptEvent event;
    event.kind = ScriptEvent::Kind::Drag;
    event.from = from;
    event.to = to;
    event.seconds = seconds;
    Start(std::move(event), now);
}

void Finger::Start(ScriptEvent event, double now) {
    if (Busy()) return;
    Script script;
    script.events.push_back(std::move(event));
    // Canvas points only, so the player never has to look an object up.
    player_.emplace(std::move(script), ScriptPlayer::Locate{});
    startedAt_ = now;
}

std::vector<PointerAction> Finger::Step(double now) {
    if (!player_) return {};
    // The player's clock starts at 0 with the gesture. Its actions are fetched before the reset,
    // so the last ones still reach the caller.
    std::vector<PointerAction> actions = player_->Step(now - startedAt_);
    if (player_->Finished()) player_.reset();
    return actions;
}

}  // namespace dv
