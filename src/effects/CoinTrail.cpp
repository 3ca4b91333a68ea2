#include "effects/CoinTrail.h"

#include <algorithm>

#include "data/names/DataResources.h"
#include "effects/EffectLayer.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "shell/CoinController.h"

namespace dv::CoinTrail {

namespace {
constexpr float kLandScale = 0.7f;
// Each coin bends off the straight line by a different amount, so the trail reads as coins, not a bead.
constexpr float kBend[] = {0, 60, -50, 30, -20};
}  // namespace

double Seconds(int coins) {
    return std::max(coins - 1, 0) * kStagger + kFlightSeconds;
}

int Fly(EffectLayer& layer, Vector2 from, const GameObject& target, CoinType coin, int coins,
        double lifetime) {
    World& world = layer.GetWorld();
    GameObject& parent = layer.GetGameObject();
    Scheduler& scheduler = Scheduler::Of(world);
    const Vector3 end3 = target.GetTransform().Position();
    const Vector2 end = parent.GetTransform().InverseTransformPoint({end3.x, end3.y});
    GameObject* trail = world.CreateObject("CoinTrail", &parent);
    int flown = 0;
    for (; flown < coins; ++flown) {
        GameObject* made = world.Instantiate(DATA_RESOURCES::PREFAB::COIN_ITEM, trail);
        if (!made) break;
        if (auto* display = made->GetComponent<CoinController>()) {
            display->SetShowMoneyNumber(false);
            display->SetCoinType(coin);
        }
        Transform& t = made->GetTransform();
        t.SetLocalPosition({from.x, from.y, 0});
        // Unseen until its turn, and again once it has landed.
        t.SetLocalScale(0.f);
        const double turn = flown * kStagger;
        const double half = kFlightSeconds / 2;
        const float bend = kBend[static_cast<size_t>(flown) % std::size(kBend)];
        const Vector2 middle{(from.x + end.x) / 2 + bend, (from.y + end.y) / 2 - bend};
        scheduler.Scale(*made, {1, 1}, 0).SetDelay(turn);
        scheduler.LocalMove(*made, {middle.x, middle.y, 0}, half).SetDelay(turn).SetEase(Ease::OutQuad);
        scheduler.LocalMove(*made, {end.x, end.y, 0}, half).SetDelay(turn + half).SetEase(Ease::InQuad);
        scheduler.Scale(*made, {kLandScale, kLandScale}, half).SetDelay(turn + half);
        scheduler.Scale(*made, {0, 0}, 0).SetDelay(turn + kFlightSeconds);
    }
    // One removal for the whole trail: each one ends a headless jump.
    scheduler.Scale(*trail, {1, 1}, std::max(lifetime, Seconds(flown))).OnComplete(trail, [trail] {
        trail->GetWorld().Destroy(trail);
    });
    return flown;
}

}  // namespace dv::CoinTrail
