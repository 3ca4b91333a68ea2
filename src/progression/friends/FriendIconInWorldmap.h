#pragma once

#include <map>
#include <vector>

#include "data/UserInfoEntity.h"
#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"

namespace dv {

class FriendFBIconInMine;
class WorldMapController;

// The world map's friends' pictures: on each area, the friends who play that
// mine now, at most six, each a little to the right of the one before and
// behind it. It follows the friends controller's answers while the map is
// open; with no friends to show (no service, sharing off) there are none.
class FriendIconInWorldmap : public Behaviour {
public:
    static void Describe(PropertyTable<FriendIconInWorldmap>& t);

    static constexpr size_t kMaxPerPlace = 6;
    // How far each further picture of an area stands to the right (a little over half of a
    // picture, so each shows its face), and the pictures' scale.
    static constexpr float kShift = 40.f;
    static constexpr float kScale = 0.5f;

    Handle<WorldMapController> WorldMap;

    // Rebuilds the pictures from the friends' entries.
    void UpdateUI();
    void AddFriendIconInMap(const UserInfoEntity::Param& info);

    // By mine order (continent × 5 + mine).
    const std::map<int, std::vector<Handle<FriendFBIconInMine>>>& FriendFBIconInWorldmap() const {
        return inWorldmap_;
    }

protected:
    void Awake() override;
    void Start() override { UpdateUI(); }
    double NextFrameNeeded(double) override { return kNoFrameNeeded; }

private:
    void Clear();

    std::map<int, std::vector<Handle<FriendFBIconInMine>>> inWorldmap_;
};

}  // namespace dv
