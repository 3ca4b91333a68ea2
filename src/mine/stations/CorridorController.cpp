/*
 * Keeps the shafts as handles in a list where tier t sits at index t - 1. CreateCorridorLevel
 * takes the next tier from the list's size, so shafts must be created from the top down, and the
 * lookups rely on that order.
 */
#include "mine/stations/CorridorController.h"

#include "data/names/Scene.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "mine/stations/CorridorLevelController.h"

namespace dv {

// Tier 1 lies at -0.89 and each further tier one corridor distance lower; tier 0 gives the row
// above the first shaft.
float CorridorController::ShaftY(int tier) {
    return -static_cast<float>(tier - 1) * SCENE_CONST::eachCorridorDistance - 0.89f;
}

CorridorLevelController& CorridorController::CreateCorridorLevel(CorridorModel& model,
                                                                 double workerDelayTime) {
    const int tier = static_cast<int>(shafts_.size()) + 1;
    GameObject* object = GetWorld().CreateObject("CorridorLevel", &GetGameObject());
    object->GetTransform().SetLocalPosition({0, ShaftY(tier)});
    auto* level = object->AddComponent<CorridorLevelController>();
    level->Init(model, workerDelayTime);
    shafts_.push_back(level);
    return *level;
}

CorridorLevelController* CorridorController::Shaft(int tier) const {
    if (tier < 1 || tier > static_cast<int>(shafts_.size())) return nullptr;
    return shafts_[tier - 1].Get();
}

int CorridorController::NumberActiveCorridor() const {
    int n = 0;
    // An empty handle is not counted but keeps its place, so the tiers after it keep their
    // numbers.
    for (const auto& shaft : shafts_)
        if (shaft && shaft->IsActiveMine()) ++n;
    return n;
}

}  // namespace dv
