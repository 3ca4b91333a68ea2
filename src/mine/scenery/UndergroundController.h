#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/names/Scene.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Handle.h"

namespace dv {

class GameObject;
class Random;

// The rock the shafts are cut into, behind the tunnel walls: one background a
// row, greyer and then darker with depth, studded with the mine's ore; the
// deepest rows hold big lumps that glint, and fields of big stones lie below
// the tenth, fifteenth and twentieth shafts. It is only scenery: everything is
// drawn behind the walls and shafts, and the sky and the surface cover what
// sticks out above the first shaft.
class UndergroundController : public Behaviour {
public:
    static constexpr int kBackgrounds = 31;
    // Rows 0..kLastOreRow carry scattered ore; the ones below carry the big lumps.
    static constexpr int kLastOreRow = 25;
    static constexpr float kRowHeight = SCENE_CONST::eachCorridorDistance;

    struct BackgroundLook {
        bool deep;  // the darker rock picture
        Color tint;
    };

    // Builds it under `underground`, the backgrounds lined up with the shaft rows.
    static UndergroundController& Build(GameObject& underground, int continent, std::string_view mineName,
                                        Random& random);

    // Background k's height and drawing order in the controller's own space;
    // the deeper, the further behind.
    static float BackgroundY(int k);
    static int BackgroundOrder(int k);
    static BackgroundLook LookOf(int k);
    // The rock picture of row k: the lighter one, or the darker one of the deep rows.
    static std::string RockPicture(int continent, int k);
    // How many ore pieces row k (at most kLastOreRow) may scatter, both included.
    static int MinOre(int k);
    static int MaxOre(int k);

    // One object per background; the ore of row k is one SpriteScatter named "Ore<k>", the deep rows'
    // lumps "BigOre<k>", each field "Stone", with the glints ("Star") beside them.
    GameObject& Backgrounds() const { return *backgrounds_; }
    GameObject& Ore() const { return *ore_; }
    GameObject& BigOre() const { return *bigOre_; }

    // The mine's three ore pictures.
    using Pieces = std::array<std::string, 3>;

private:
    void Build(int continent, std::string_view mineName, Random& random);
    void ScatterOre(int k, const Pieces& pieces, Random& random);
    void ScatterLumps(int k, const Pieces& pieces, Random& random);
    void LayStoneField(int sizeIndex, float height, Color tint, const Pieces& pieces, Random& random);

    Handle<GameObject> backgrounds_, ore_, bigOre_;
};

}  // namespace dv
