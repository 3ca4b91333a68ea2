#pragma once

namespace dv {

class BotContext;
class Button;
class GameObject;
class WorldMapController;

// The bot's way onto the world map, shared by the moves that have business there.
namespace world_map_trip {

// The map's controller while the map is open, else null.
WorldMapController* OpenMap(BotContext& bot);
// In the mine with nothing in the way, taps the menu's world-map button; true when it did.
bool GoToMap(BotContext& bot);

// A step toward a tap on something in one of the map's side bars.
enum class BarStep {
    Tapped,  // the target was tapped
    Moving,  // the bar was opened or its list dragged toward the target: look again
    Out,     // neither can be done now
};
// Opens the bar with its tab when it is closed, else taps `target` in it,
// scrolling the bar's list toward a target out of view; while a reward pop-up
// covers the bar, waits.
BarStep TapInBar(BotContext& bot, bool barOpen, Button* tab, GameObject* target);

}  // namespace world_map_trip
}  // namespace dv
