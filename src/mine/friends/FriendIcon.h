#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "data/UserInfoEntity.h"
#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"

namespace dv {

class FriendFBIconInMine;

// The mine scene's strip of friends' pictures: one beside each shaft of this
// mine that a friend digs in now, at most six to a shaft, each a little to
// the right of the one before. It follows the friends controller's answers;
// with no friends to show (no service, sharing off) the strip is empty.
class FriendIcon : public Behaviour {
public:
    static void Describe(PropertyTable<FriendIcon>&) {}

    static constexpr size_t kMaxPerPlace = 6;
    // Where the strip stands: the top right corner of each shaft's band, above
    // its manager's slot.
    static constexpr float kStripX = 4.4f;
    static constexpr float kAboveShaft = 0.8f;
    // A picture's width in world units (its template's frame).
    static constexpr float kPictureWidth = 0.9f;

    // Rebuilds the pictures from the friends' entries.
    void UpdateUI(std::string_view sceneName = "Mine");
    void CreateFriendIcon(std::string_view sceneName);
    void AddFrienIconInMine(const UserInfoEntity::Param& info);

    // By ShaftTotalIndex.
    const std::map<int, std::vector<Handle<FriendFBIconInMine>>>& FriendFBIconInMines() const {
        return inMines_;
    }

protected:
    void Awake() override;
    void Start() override { UpdateUI(); }
    double NextFrameNeeded(double) override { return kNoFrameNeeded; }

private:
    std::map<int, std::vector<Handle<FriendFBIconInMine>>> inMines_;
};

}  // namespace dv
