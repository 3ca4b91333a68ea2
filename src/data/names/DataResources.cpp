/*
 * Builds the asset paths that depend on a continent, a mine name, a worker area or a dialog name.
 * Continent pictures go through OnContinent, which takes the folder from GAMEPLAY_CONTINENT_BASE
 * and adds the picture's name; mine pictures start from GAMEPLAY_RESOURCE_BASE in the same way.
 * Continents and areas are checked here, but mine, skin and dialog names are joined as given, so a
 * wrong one yields a wrong path rather than an empty one.
 */
#include "data/names/DataResources.h"

namespace dv::DATA_RESOURCES {

namespace {

// Reserves the full length first, so the two appends need no further allocation.
std::string Join(std::string_view a, std::string_view b) {
    std::string out;
    out.reserve(a.size() + b.size());
    out.append(a).append(b);
    return out;
}

// The continent folder, or the empty text for a continent that does not exist.
std::string OnContinent(int continent, std::string_view leaf) {
    // An empty base has to stay empty: adding the leaf would give a bare "cloud", which callers
    // could not tell from a real path by testing for empty.
    std::string base = IMAGE::GAMEPLAY_CONTINENT_BASE(continent);
    return base.empty() ? std::string() : base.append(leaf);
}

}  // namespace

std::string DialogTemplate(std::string_view templateName) {
    return Join(PREFAB::DIALOG, templateName);
}

namespace IMAGE {

std::string GAMEPLAY_CONTINENT_BASE(int continent) {
    if (!IsContinent(continent)) return {};
    // The closing slash lets callers add a picture name directly: continent 1 gives
    // "Images/Gameplay/Continent/Sand/". The check above keeps the index inside CONTINENT_NAME.
    return Join("Images/Gameplay/Continent/", CONTINENT_NAME[static_cast<size_t>(continent)]) + "/";
}

std::string GAMEPLAY_CONTINENT_BACKGROUND(int continent) {
    return OnContinent(continent, "asset_background");
}
std::string GAMEPLAY_CONTINENT_BACKGROUND_GRASS(int continent) {
    return OnContinent(continent, "surfaceLayer");
}
std::string GAMEPLAY_CONTINENT_ELEVATOR_HOUSE(int continent) {
    return OnContinent(continent, "elevatorHouse");
}
std::string GAMEPLAY_CONTINENT_WAREHOUSE(int continent) {
    return OnContinent(continent, "wareHouse");
}
std::string GAMEPLAY_CONTINENT_CLOUD(int continent) {
    return OnContinent(continent, "cloud");
}
std::string GAMEPLAY_CONTINENT_ELEVATOR_DOWN(int continent) {
    return OnContinent(continent, "down");
}
std::string GAMEPLAY_CONTINENT_ELEVATOR_END(int continent) {
    return OnContinent(continent, "downEnd");
}
std::string GAMEPLAY_CONTINENT_FIRST_ROCK(int continent) {
    return OnContinent(continent, "firstLayer");
}
std::string GAMEPLAY_CONTINENT_LAYER_ROCK(int continent) {
    return OnContinent(continent, "layerRock");
}
std::string GAMEPLAY_CONTINENT_TIER_BACKGROUND(int continent) {
    return OnContinent(continent, "tierBackground1");
}
std::string GAMEPLAY_CONTINENT_TIER_BACKGROUND_DEEP(int continent) {
    return OnContinent(continent, "tierBackground2");
}

std::string GAMEPLAY_CONTINENT_MILE_STONE(int continent, int kind, int crack) {
    std::string leaf = kind == 0 ? "mileStone1" : "mileStone2";
    // Kind 1 with crack 2 gives "mileStone2_crack2". A crack above 2 also takes the second crack,
    // and a negative one leaves the rock whole.
    if (crack > 0) leaf += crack == 1 ? "_crack1" : "_crack2";
    return OnContinent(continent, leaf);
}

std::array<std::string, 3> GAMEPLAY_CONTINENT_RESOURCE_SAND(int continent) {
    // The array keeps its size for an unknown continent and then holds three empty texts.
    return {OnContinent(continent, "resourceBase"), OnContinent(continent, "resourceBase02"),
            OnContinent(continent, "resourceBase03")};
}

std::string GAMEPLAY_RESOURCE_BASE(std::string_view mine) {
    // "Coal" gives "Images/Gameplay/Resource/CoalMine/".
    return Join(Join("Images/Gameplay/Resource/", mine), "Mine/");
}

std::string GAMEPLAY_ELEVATOR_EFFECT_RESOURCE(std::string_view mine) {
    return GAMEPLAY_RESOURCE_BASE(mine) + "effects_da";
}

std::array<std::string, 3> GAMEPLAY_RESOURCE_LIST(std::string_view mine) {
    const std::string base = GAMEPLAY_RESOURCE_BASE(mine);
    return {base + "resource_1", base + "resource_2", base + "resource_3"};
}

std::array<std::string, 3> GAMEPLAY_ELEVATOR_RESOURCE(std::string_view mine) {
    const std::string base = GAMEPLAY_RESOURCE_BASE(mine);
    return {base + "empty", base + "halffull", base + "full"};
}

std::string WORKER_AVATAR_LIST(ManagerArea area, std::string_view skin) {
    switch (area) {
        case ManagerArea::Corridor:
            return Join("Images/UI/workshop/worker/mineshaft/", skin);
        case ManagerArea::Ground:
            return Join("Images/UI/workshop/worker/warehouse/", skin);
        case ManagerArea::Elevator:
            return Join("Images/UI/workshop/worker/elevator/", skin);
        case ManagerArea::None:
            break;
    }
    // Reached for None, and also for a number outside the enum that was cast to it.
    return {};
}

}  // namespace IMAGE

}  // namespace dv::DATA_RESOURCES
