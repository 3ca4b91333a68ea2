#include "shell/CashFlyEffect.h"

#include <string_view>

#include "data/names/DataResources.h"
#include "data/names/Tags.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "shell/CoinController.h"
#include "services/GameServices.h"

namespace dv {

DV_REGISTER_COMPONENT(CashFlyEffect);

void CashFlyEffect::Describe(PropertyTable<CashFlyEffect>& t) {
    t.Add("coinItem", &CashFlyEffect::coinItem_).Add("numItem", &CashFlyEffect::numItem_);
}

namespace {

constexpr double kCoinStagger = 0.03;
constexpr double kScatterSeconds = 0.7;
constexpr double kHomeSeconds = 0.6;
constexpr double kPopSeconds = 0.02;
constexpr float kPopScale = 1.3f;

}  // namespace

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
                if (!endPos_) endPos_ = find(TAG::CASH_ICON[Index(*continent)]);
            }
            break;
        case ItemType::AddChest:
            endPos_ = find(TAG::CHEST_ICON);
            break;
        case ItemType::IncomeFactor:
            break;
    }
    if (currency && !endPos_) endPos_ = find(TAG::ANY_CASH_ICON);
}

int CashFlyEffect::StartEff(CoinType coinType, GameObject* beginPos, ItemType type, int numberItem) {
    ChooseTarget(coinType, type);
    GameObject* effectParent = GetWorld().FindWithTag(TAG::EFFECT);
    if (!endPos_ || !effectParent) return 0;

    if (numberItem <= 0) numberItem = numItem_;
    Vector3 start;
    if (beginPos) {
        const Vector2 at = effectParent->GetTransform().InverseTransformPoint(
            Vector2{beginPos->GetTransform().Position().x, beginPos->GetTransform().Position().y});
        start = {at.x, at.y, 0};
    } else {
        Random& random = GameServices::Current().random;
        start = {static_cast<float>(random.Range(-20, 20)), static_cast<float>(random.Range(-20, 20)), 0};
    }
    for (int i = numberItem; i >= 1; --i) LaunchCoin(*effectParent, coinType, start, i);
    return numberItem;
}

void CashFlyEffect::LaunchCoin(GameObject& effectParent, CoinType coinType, Vector3 start, int index) {
    World& world = GetWorld();
    const Vector3 targetWorld = endPos_->GetTransform().Position();
    const Vector2 target = effectParent.GetTransform().InverseTransformPoint({targetWorld.x, targetWorld.y});

    const std::string_view path = coinItem_.Empty() ? DATA_RESOURCES::PREFAB::COIN_ITEM : coinItem_.path;
    GameObject* coin = world.Instantiate(path, &effectParent);
    coin->GetTransform().SetLocalPosition(start);
    coin->GetTransform().SetLocalScale(1.f);
    if (auto* display = coin->GetComponent<CoinController>()) {
        display->SetShowMoneyNumber(false);
        display->SetCoinType(coinType);
    }
    coin->SetActive(false);

    Random& random = GameServices::Current().random;
    const Vector3 scatter{static_cast<float>(random.Range(-350, 350)),
                          static_cast<float>(random.Range(-300, 300)), 0};
    Scheduler& scheduler = Scheduler::Of(world);
    scheduler.NewSequence(coin)
        .AppendInterval(index * kCoinStagger)
        .AppendCallback(coin, [coin] { coin->SetActive(true); })
        .Append(scheduler.LocalMove(*coin, scatter, kScatterSeconds).SetRelative())
        .Append(scheduler.LocalMove(*coin, {target.x, target.y, 0}, kHomeSeconds))
        .Append(scheduler.Scale(*coin, {kPopScale, kPopScale}, kPopSeconds))
        .Append(scheduler.Scale(*coin, {1, 1}, kPopSeconds))
        .AppendCallback(coin, [coin] { coin->GetWorld().Destroy(coin); });
}

}  // namespace dv
