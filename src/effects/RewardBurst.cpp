/*
 * Plays a glow, a ring of stars and, for a paid reward, a coin trail, all placed under the effect
 * layer at the source's position. The source is only read, so the effects do not depend on it once
 * they have started.
 */
#include "effects/RewardBurst.h"

#include "data/names/Tags.h"
#include "effects/CoinTrail.h"
#include "effects/EffectLayer.h"
#include "effects/FlashEffect.h"
#include "effects/StarBurst.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace dv::RewardBurst {

bool Play(const GameObject& source, Paid paid) {
    World& world = source.GetWorld();
    EffectLayer* layer = EffectLayer::Of(world);
    if (!layer) return false;
    GameObject& parent = layer->GetGameObject();
    const Vector3 where = source.GetTransform().Position();
    const Vector2 at = parent.GetTransform().InverseTransformPoint({where.x, where.y});

    FlashEffect::Look flash;
    flash.scale = 1.6f;
    flash.space = EffectPicture::Space::Canvas;
    flash.sortingOrder = EffectLayer::kSortingOrder;
    FlashEffect::Play(parent, at, flash);
    StarBurst::Look stars;
    stars.stars = 8;
    stars.reachPixels = 190;
    stars.space = EffectPicture::Space::Canvas;
    // One above the glow, so the stars are drawn over it.
    stars.sortingOrder = EffectLayer::kSortingOrder + 1;
    StarBurst::Play(parent, at, stars);

    if (paid.coins > 0) {
        const GameObject* counter = nullptr;
        // Super cash has a single counter; other cash is looked up by its continent, and a coin
        // type without one leaves the counter null.
        if (paid.coin == CoinType::SuperCash) {
            counter = world.FindWithTag(TAG::SUPER_CASH_ICON);
        } else if (const auto continent = CashContinent(paid.coin)) {
            counter = world.FindWithTag(TAG::CASH_ICON[Index(*continent)]);
            // A scene that shows one cash only tags it so.
            if (!counter) counter = world.FindWithTag(TAG::ANY_CASH_ICON);
        }
        // Without a counter no coins fly, yet the glow and stars have played, so the answer is
        // still true.
        if (counter) CoinTrail::Fly(*layer, at, *counter, paid.coin, paid.coins);
    }
    return true;
}

}  // namespace dv::RewardBurst
