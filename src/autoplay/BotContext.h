#pragma once

#include "autoplay/Finger.h"
#include "autoplay/PurchaseChoice.h"
#include "autoplay/Screen.h"
#include "engine/Handle.h"

#include <string_view>

namespace dv {

class BaseDialog;
class GameObject;
class MineController;
class World;

// What the bot's moves share while it thinks: the screen it sees, its finger,
// the mine in play and what it is busy with. Moves act only through the
// finger; the mine and the saved game are read, never changed.
class BotContext {
public:
    BotContext(World& world, Screen& screen, Finger& finger)
        : world_(world), screen_(screen), finger_(finger) {}

    World& GetWorld() const { return world_; }
    const Screen& GetScreen() const { return screen_; }
    double Now() const { return now_; }
    // The mine scene's controller once the mine is in play, else null.
    MineController* Mine() const { return mine_; }
    // The dialog on top, when one is showing.
    BaseDialog* TopDialog() const;
    double Cash() const;

    // Taps the object when a tap would land on it; false when it is hidden,
    // covered or off screen.
    bool Tap(GameObject& object);
    // The same anywhere on the screen, for screens without the mine's menus at the top.
    bool TapAnywhere(GameObject& object);
    // Taps the object, or else drags the mine's camera toward it when it is
    // off screen; false when neither can be done now.
    bool Reach(GameObject& object);
    // Drags the scrolling list `list` (its object, holding the ScrollRect) so that `object`
    // in it comes toward the list's middle; false when the finger is busy, the list is
    // not on screen, `object` sits in its middle already or the last drag toward it did
    // not move it (the list's end).
    bool ScrollToward(GameObject& list, GameObject& object);
    // Thinks again only after this long.
    void Wait(double seconds);
    // Something will want the bot within moments though no move acts now
    // (a station it works by hand is busy): the next look comes soon.
    void StayAlert() { alert_ = true; }
    // A dialog just come up is given the time to grow in before anything in
    // it is tapped: true (and waiting) the first time `dialog` is seen here.
    bool SettleOn(BaseDialog* dialog, Handle<BaseDialog>& seen);
    // With the mine in play and no dialog up, taps the menu button of that
    // name; false when it is hidden or covered.
    bool TapMenuButton(std::string_view name);

    // The purchase being carried out: its station's upgrade dialog was asked for.
    Purchase plan;
    double dialogAskedAt = -1;

    // --- for the bot
    void Begin(double now, MineController* mine);
    double WaitUntil() const { return waitUntil_; }
    bool Alert() const { return alert_; }

private:
    World& world_;
    Screen& screen_;
    Finger& finger_;
    MineController* mine_ = nullptr;
    double now_ = 0;
    double waitUntil_ = 0;
    bool alert_ = false;
    Handle<GameObject> draggedToward_;
    float draggedFromY_ = 0;
};

}  // namespace dv
