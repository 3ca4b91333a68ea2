/*
 * Sends a burst of coins from a reward's position to the icon that matches it. StartEff lets
 * ChooseTarget set endPos_ and possibly change the coin type, then needs both that target and the
 * effect layer; lacking either, it launches nothing and returns 0. LaunchCoin builds one coin and
 * queues its whole flight up front as delayed tweens. A single extra tween on the last coin to
 * land removes the batch.
 */
#include "shell/CashFlyEffect.h"

#include <memory>
#include <string_view>
#include <vector>

#include "data/names/DataResources.h"
#include "data/names/Tags.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "services/GameServices.h"
#include "shell/CoinController.h"

namespace dv {

DV_REGISTER_COMPONENT(CashFlyEffect);

void CashFlyEffect::Describe(PropertyTable<CashFlyEffect>& t) {
    t.Add("coinItem", &CashFlyEffect::coinItem_).Add("numItem", &CashFlyEffect::numItem_);
}

namespace {

// Times in seconds along one coin's flight. Coin 10 appears at 10 * 0.03 = 0.3, ends its scatter
// at 1.0, reaches the icon at 1.6 and shrinks to nothing at 1.64, after two pops of 0.02.
constexpr double kCoinStagger = 0.03;
constexpr double kScatterSeconds = 0.7;
constexpr double kHomeSeconds = 0.6;
constexpr double kPopSeconds = 0.02;
constexpr float kPopScale = 1.3f;

}  // namespace

// The coin type comes by reference because a super cash reward replaces the caller's type, so that
// LaunchCoin gives the coins the matching icon.
void CashFlyEffect::ChooseTarget(CoinType& coinType, ItemType type) {
    const World& world = GetWorld();
    auto find = [&](std::string_view tag) { return Handle<GameObject>(world.FindWithTag(tag)); };
    bool currency = false;
    switch (type) {
        case ItemType::AddSuperCash:
            endPos_ = find(TAG::SUPER_CASH_ICON);
            coinType = CoinType::SuperCash;
            break;
        case ItemType::InstantCash:
        case ItemType::AddCashAmount:
            currency = true;
            if (const auto continent = CashContinent(coinType))
                endPos_ = find(TAG::CASH_ICON[Index(*continent)]);
            break;
        case ItemType::AddSkillPoint:
            currency = true;
            if (const auto continent = SkillPointContinent(coinType)) {
                endPos_ = find(TAG::SKILL_ICON[Index(*continent)]);
                // Without a skill point icon in the scene, the coins head for the same continent's
                // cash icon.
                if (!endPos_) endPos_ = find(TAG::CASH_ICON[Index(*continent)]);
            }
            break;
        case ItemType::AddChest:
            endPos_ = find(TAG::CHEST_ICON);
            break;
        case ItemType::IncomeFactor:
            break;
    }
    // Last resort for cash and skill points only: super cash or a chest whose icon is absent
    // launches no coins.
    if (currency && !endPos_) endPos_ = find(TAG::ANY_CASH_ICON);
}

int CashFlyEffect::StartEff(CoinType coinType, GameObject* beginPos, ItemType type, int numberItem) {
    ChooseTarget(coinType, type);
    GameObject* effectParent = GetWorld().FindWithTag(TAG::EFFECT);
    if (!endPos_ || !effectParent) return 0;

    if (numberItem <= 0) numberItem = numItem_;
    Vector3 start;
    if (beginPos) {
        // Coins are children of the effect layer and move in its local space, so the world
        // position is converted first.
        const Vector2 at = effectParent->GetTransform().InverseTransformPoint(
            Vector2{beginPos->GetTransform().Position().x, beginPos->GetTransform().Position().y});
        start = {at.x, at.y, 0};
    } else {
        Random& random = GameServices::Current().random;
        start = {static_cast<float>(random.Range(-20, 20)), static_cast<float>(random.Range(-20, 20)), 0};
    }
    auto coins = std::make_shared<std::vector<Handle<GameObject>>>();
    // Counting down puts the coin with the longest delay at the front, where the clean-up below
    // picks it up.
    for (int i = numberItem; i >= 1; --i) coins->emplace_back(&LaunchCoin(*effectParent, coinType, start, i));
    // The coins go together once the last has landed (landed ones are drawn at no size): each removal
    // would end a headless jump, and a reward's thirty of them would step it frame by frame.
    GameObject& last = *coins->front();
    // Must equal the end of the last coin's flight in LaunchCoin, so change both together: 30
    // coins give 0.9 + 0.7 + 0.6 + 0.04 = 2.24 seconds.
    const double flight = numberItem * kCoinStagger + kScatterSeconds + kHomeSeconds + 2 * kPopSeconds;
    // A zero-length scale used as a timer. The callback shares ownership of the list, which
    // outlives this call, and tests each handle in case its coin is already gone.
    Scheduler::Of(GetWorld()).Scale(last, {0, 0}, 0).SetDelay(flight).OnComplete(&last, [coins] {
        for (const Handle<GameObject>& coin : *coins)
            if (coin) coin->GetWorld().Destroy(coin.Get());
    });
    return numberItem;
}

GameObject& CashFlyEffect::LaunchCoin(GameObject& effectParent, CoinType coinType, Vector3 start, int index) {
    World& world = GetWorld();
    const Vector3 targetWorld = endPos_->GetTransform().Position();
    const Vector2 target = effectParent.GetTransform().InverseTransformPoint({targetWorld.x, targetWorld.y});

    const std::string_view path = coinItem_.Empty() ? DATA_RESOURCES::PREFAB::COIN_ITEM : coinItem_.path;
    GameObject* coin = world.Instantiate(path, &effectParent);
    coin->GetTransform().SetLocalPosition(start);
    if (auto* display = coin->GetComponent<CoinController>()) {
        display->SetShowMoneyNumber(false);
        display->SetCoinType(coinType);
    }
    // Drawn at no size until its turn, and again once it has landed.
    coin->GetTransform().SetLocalScale(0.f);

    Random& random = GameServices::Current().random;
    const Vector3 scatter{static_cast<float>(random.Range(-350, 350)),
                          static_cast<float>(random.Range(-300, 300)), 0};
    // Tweens one after another by their delays rather than a sequence with callbacks, which would
    // have a headless run step every frame while the coins fly.
    Scheduler& scheduler = Scheduler::Of(world);
    double at = index * kCoinStagger;
    scheduler.Scale(*coin, {1, 1}, 0).SetDelay(at);
    // Relative, so the scatter is an offset from the start point; the move home is absolute and
    // ends on the target wherever the scatter led.
    scheduler.LocalMove(*coin, scatter, kScatterSeconds).SetRelative().SetDelay(at);
    at += kScatterSeconds;
    scheduler.LocalMove(*coin, {target.x, target.y, 0}, kHomeSeconds).SetDelay(at);
    at += kHomeSeconds;
    scheduler.Scale(*coin, {kPopScale, kPopScale}, kPopSeconds).SetDelay(at);
    at += kPopSeconds;
    scheduler.Scale(*coin, {1, 1}, kPopSeconds).SetDelay(at);
    at += kPopSeconds;
    scheduler.Scale(*coin, {0, 0}, 0).SetDelay(at);
    return *coin;
}

}  // namespace dv
