/*
 * Builds the burst's sprites once under a single inactive object, then replays them by putting
 * each part back to its start pose and starting fresh tweens. StartMilestoneEffect tells puffs
 * from shards by child name, so the names given in Build must stay in step with it. Nothing here
 * switches the object off when the tweens end: the caller does that through HideMilestoneEffect,
 * and IsPlaying reports only the active flag, not whether anything still moves.
 */
#include "mine/rocks/MineEffectController.h"

#include <cmath>
#include <numbers>
#include <string>

#include "effects/EffectPicture.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "mine/MineLayout.h"

namespace dv {


void MineEffectController::Build(int sortingOrder) {
    GameObject* effect = GetWorld().CreateObject("NewMilestoneEffect", &GetGameObject());
    NewMilestoneEffect = effect;
    for (int i = 0; i < kPuffs; ++i)
        MineLayout::AddSprite(*effect, "Dust", "Images/Gameplay/TierRock/dust", 0, 0, sortingOrder);
    for (int i = 0; i < kShards; ++i)
        MineLayout::AddSprite(*effect, "Shard", "Images/Gameplay/TierRock/shard", 0, 0, sortingOrder + 1);
    effect->SetActive(false);
}

void MineEffectController::StartMilestoneEffect(Vector2 at) {
    GameObject* effect = NewMilestoneEffect.Get();
    if (!effect) return;
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    scheduler.KillTweensOf(*effect);
    effect->GetTransform().SetLocalPosition({at.x, at.y});
    effect->SetActive(true);
    int shard = 0, puff = 0;
    for (size_t i = 0; i < effect->ChildCount(); ++i) {
        GameObject* part = effect->Child(i);
        auto* sprite = part->GetComponent<SpriteRenderer>();
        // A burst started again before the last one ended may still have tweens on its parts; left
        // running, they would pull against the reset below.
        scheduler.KillTweensOf(*part);
        scheduler.KillTweensOf(*sprite);
        // The last burst faded the picture out, so the tint is restored before the new fade
        // starts.
        sprite->SetTint(Color{});
        Transform& t = part->GetTransform();
        t.SetLocalRotation(0);
        if (part->Name() == "Dust") {
            // Three puffs along the rock, growing as they fade.
            const float x = -3.0f + 3.0f * static_cast<float>(puff++);
            t.SetLocalPosition({x, 0});
            t.SetLocalScale(0.5f);
            scheduler.Scale(*part, {2.0f, 2.0f}, kBurstSeconds);
        } else {
            // Shards leave the rock's middle in an even fan, wider than tall as the rock is.
            const double angle = 2 * std::numbers::pi * shard / kShards + 0.3;
            const float size = shard % 3 == 0 ? 1.5f : 1.0f;
            t.SetLocalPosition({static_cast<float>(std::cos(angle)) * 0.8f, 0});
            t.SetLocalScale(size);
            // The fan's end is an ellipse lowered by 0.6: shard 0, at 0.3 radians, ends near (4.3,
            // -0.07).
            scheduler.LocalMove(*part,
                                {static_cast<float>(std::cos(angle)) * 4.5f,
                                 static_cast<float>(std::sin(angle)) * 1.8f - 0.6f, 0},
                                kBurstSeconds);
            // Neighbouring shards spin in opposite directions and at different rates, so the fan
            // does not turn as one piece.
            scheduler.Rotate(*part, shard % 2 == 0 ? 240.f : -200.f, kBurstSeconds);
            ++shard;
        }
        EffectPicture::Fade(scheduler, *part, 0, kBurstSeconds);
    }
}

void MineEffectController::HideMilestoneEffect() {
    if (GameObject* effect = NewMilestoneEffect.Get()) effect->SetActive(false);
}

bool MineEffectController::IsPlaying() const {
    const GameObject* effect = NewMilestoneEffect.Get();
    return effect && effect->ActiveSelf();
}

DV_REGISTER_COMPONENT(MineEffectController);

}  // namespace dv
