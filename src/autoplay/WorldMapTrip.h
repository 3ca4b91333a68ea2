#pragma once

namespace dv {

class BotContext;
class WorldMapController;

// The bot's way onto the world map, shared by the moves that have business there.
namespace world_map_trip {

// The map's controller while the map is open, else null.
WorldMapController* OpenMap(BotContext& bot);
// In the mine with nothing in the way, taps the menu's world-map button; true when it did.
bool GoToMap(BotContext& bot);

}  // namespace world_map_trip
}  // namespace dv
