#pragma once

#include "engine/Handle.h"
#include "engine/Vector.h"
#include "shell/BaseController.h"

namespace dv {

class GameObject;

// The burst played where a tier rock breaks: shards fly apart and dust puffs up. Built once and shown
// again for every rock.
class MineEffectController : public BaseController {
public:
    static constexpr int kShards = 10;
    static constexpr int kPuffs = 3;
    // How long the shards and dust take to fly out and fade.
    static constexpr double kBurstSeconds = 0.8;

    void Build(int sortingOrder);
    // Plays the burst centred on `at` (local to this object's parent space: the column's).
    void StartMilestoneEffect(Vector2 at);
    void HideMilestoneEffect();
    bool IsPlaying() const;

private:
    Handle<GameObject> NewMilestoneEffect;
};

}  // namespace dv
