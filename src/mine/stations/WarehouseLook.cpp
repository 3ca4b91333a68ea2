#include "mine/stations/WarehouseLook.h"

#include "data/NumberFormatter.h"
#include "data/names/Animation.h"
#include "data/names/DataResources.h"
#include "data/names/Tags.h"
#include "effects/CoinTrail.h"
#include "effects/EffectLayer.h"
#include "effects/ProgressBarController.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "mine/MineLayout.h"
#include "mine/stations/ElevatorController.h"
#include "mine/stations/GroundController.h"
#include "mine/stations/GroundWorkerController.h"
#include "mine/stations/StationStages.h"
#include "model/GroundModel.h"
#include "model/GroundWorkerModel.h"
#include "shell/CoinController.h"

namespace dv {

namespace IMG = DATA_RESOURCES::IMAGE;
using MineLayout::AddSprite;

namespace {
// In a transporter's space (feet at the origin, facing -x): the load sits in the cart.
constexpr float kCartX = 0.9f;
constexpr float kCartLoadY = 0.5f;
constexpr float kCartLoadScale = 0.6f;
// At the elevator head, in the elevator station's space: the chute and the pile under it.
constexpr float kPileX = MineLayout::kElevatorX + 1.9f;
constexpr float kPileY = MineLayout::kGroundWalkY + 0.25f;
constexpr float kPileScale = 0.6f;
constexpr float kChuteY = MineLayout::kGroundWalkY + 1.6f;
constexpr double kSlideSeconds = 0.5;
// Where the amount appears, in the world: over the warehouse's doors, clear of its badge (up left) and
// of the carts' amounts (down left).
constexpr float kAmountX = MineLayout::kWarehouseX + 0.5f;
constexpr float kAmountY = 3.55f;
// Deliveries this close together show as one amount: transporters set off 0.7 s apart, and two
// amounts rising that close would run into each other.
constexpr double kMergeSeconds = 0.8;
constexpr float kAmountFontSize = 0.6f;  // above the top bar's money size: a delivery is news
// It pops as it appears, so it catches the eye wherever the player was looking.
constexpr float kPopFrom = 0.5f;
constexpr float kPopTo = 1.2f;
constexpr double kPopSeconds = 0.15;
// A few coins carry the delivery to the cash counter.
constexpr int kTrailCoins = 3;
constexpr float kOreSpeed = 1.5f;
// A loading shorter than this pours its whole heap once in its time.
constexpr double kQuickLoadSeconds = 0.5;
constexpr float kCarriedAmountY = 1.15f;     // over the cart, under the warehouse's badge
constexpr float kProgressY = 1.6f;           // over the carried amount
constexpr float kCarriedAmountAhead = 1.5f;  // clear of the transporter's face
constexpr float kHouseAmountY = MineLayout::kGroundWalkY - 0.5f;
}  // namespace

WarehouseLook& WarehouseLook::Dress(GroundController& ground, GameObject& house, int continent, int mineIndex,
                                    CoinType cash) {
    auto* look = ground.GetGameObject().AddComponent<WarehouseLook>();
    look->ground_ = &ground;
    look->cash_ = cash;
    const std::string_view mine =
        IMG::MINES_NAME[static_cast<size_t>(continent)][static_cast<size_t>(mineIndex)];
    look->heaps_ = IMG::GAMEPLAY_ELEVATOR_RESOURCE(mine);
    const std::string base = IMG::GAMEPLAY_RESOURCE_BASE(mine);
    look->piles_ = {base + "pile_1", base + "pile_2", base + "pile_3"};

    GameObject& pile = AddSprite(house, "Pile", look->piles_[0], kPileX, kPileY, 8);
    pile.GetTransform().SetLocalScale(kPileScale);
    pile.SetActive(false);
    look->pileSprite_ = pile.GetComponent<SpriteRenderer>();

    // Under the pile, in the ground: the badges stand above it.
    look->houseAmount_ = AmountPlate(house, "HouseAmount", cash, kPileX, kHouseAmountY, kSortingOrder - 10);

    GameObject* ore = house.GetWorld().CreateObject("MineResource", &house);
    ore->GetTransform().SetLocalPosition({kPileX, kPileY - 0.3f});
    ore->AddComponent<SkeletonRenderer>()->SetSortingOrder(9);
    auto* skeleton = ore->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeleton("Skeletons/Ore");
    skeleton->SetSkin(
        ANIMATION::RESOURCE_SKIN[static_cast<size_t>(continent)][static_cast<size_t>(mineIndex)]);
    ore->SetActive(false);
    look->pouringOre_ = skeleton;

    GameObject& sliding = AddSprite(house, "ResourceToGround", IMG::GAMEPLAY_ELEVATOR_EFFECT_RESOURCE(mine),
                                    kPileX, kChuteY, 9);
    sliding.SetActive(false);
    look->slidingOre_ = &sliding;

    ground.OnDelivery.Add(look, [look](GroundWorkerController& worker, double amount, double boost) {
        look->ShowDelivery(worker, amount, boost);
    });
    look->SyncCarts();
    return *look;
}

float WarehouseLook::PourSpeed(double loadingSeconds) {
    if (loadingSeconds > 0 && loadingSeconds < kQuickLoadSeconds)
        return static_cast<float>(1.0 / loadingSeconds);
    return kOreSpeed;
}

double WarehouseLook::LoadingSeconds(const GroundController& ground) {
    for (const auto& worker : ground.Workers())
        if (worker && worker->State() == GroundWorkerState::Loading) return worker->LoadingSeconds();
    return 0;
}

std::string WarehouseLook::DeliveryText(double cash, double boost) {
    std::string text = NumberFormatter::MinifyFormat(cash);
    if (boost > 1)
        text += "\n            <color=\"yellow\">x " + NumberFormatter::MinifyIncomeFactor(boost) + " " +
                std::string(DATA_RESOURCES::TEXT_SPRITE::BOLT);
    return text;
}

void WarehouseLook::ShowDelivery(GroundWorkerController&, double cash, double boost) {
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    const double now = scheduler.Now();
    // Transporters that deliver together show their sum on one amount.
    if (CoinController* recent = lastAmount_.Get();
        recent && now - lastAmountAt_ < kMergeSeconds && boost == lastBoost_) {
        lastSum_ += cash;
        recent->SetText(DeliveryText(lastSum_, boost));
        return;
    }
    GameObject& station = GetGameObject();
    GameObject* amount = GetWorld().CreateObject("DeliveredCash", &station);
    const Vector2 at{kAmountX, kAmountY};
    amount->GetTransform().SetPosition({at.x, at.y, 0});
    auto* label = amount->AddComponent<RichTextLabel>();
    label->SetFontSize(kAmountFontSize);
    label->SetBold(true);
    label->SetAlignment(TextAlign::Center);
    label->SetOutline(0.04f, Color::FromBytes(0x2B, 0x1D, 0x14));
    label->SetSortingOrder(kSortingOrder);
    auto* coin = amount->AddComponent<CoinController>();
    coin->SetCoinType(cash_);
    coin->SetMoney(cash, true, true, "");
    coin->SetText(DeliveryText(cash, boost));
    coin->FlyUpAnimation(kRiseUnits, true);
    lastAmount_ = coin;
    lastAmountAt_ = now;
    lastSum_ = cash;
    lastBoost_ = boost;

    amount->GetTransform().SetLocalScale(kPopFrom);
    scheduler.Scale(*amount, {kPopTo, kPopTo}, kPopSeconds).SetEase(Ease::OutQuad);
    scheduler.Scale(*amount, {1, 1}, kPopSeconds).SetDelay(kPopSeconds);

    EffectLayer* layer = EffectLayer::Of(GetWorld());
    const auto continent = CashContinent(cash_).value_or(ContinentType::Grass);
    const GameObject* counter = GetWorld().FindWithTag(TAG::CASH_ICON[Index(continent)]);
    if (layer && counter && layer->Shows(at))
        CoinTrail::Fly(*layer, layer->FromWorld(at), *counter, cash_, kTrailCoins, coin->TweenDuration());
}

void WarehouseLook::SyncCarts() {
    GroundController* ground = ground_.Get();
    if (!ground) return;
    for (size_t i = carts_.size(); i < ground->Workers().size(); ++i) {
        GroundWorkerController* worker = ground->Workers()[i].Get();
        if (!worker) continue;
        GameObject& load = AddSprite(worker->GetGameObject(), "ResourceObject", heaps_[0], -kCartX,
                                     kCartLoadY, GroundController::kWorkerSortingOrder + 15);
        load.GetTransform().SetLocalScale(kCartLoadScale);
        load.SetActive(false);
        AmountPlate amount(worker->GetGameObject(), "CarriedAmount", cash_, -kCartX, kCarriedAmountY,
                           kSortingOrder - 10);
        ProgressBarController::Attach(worker->GetGameObject(), {-kCartX, kProgressY}, kSortingOrder - 8);
        carts_.push_back({worker, load.GetComponent<SpriteRenderer>(), std::move(amount)});
    }
}

void WarehouseLook::ShowPile(int pile) {
    if (pile == pile_) return;
    pile_ = pile;
    pileSprite_->GetGameObject().SetActive(pile != StationStages::kNoHeap);
    if (pile != StationStages::kNoHeap) pileSprite_->SetSprite(piles_[static_cast<size_t>(pile)]);
}

void WarehouseLook::LateUpdate() {
    GroundController* ground = ground_.Get();
    if (!ground) return;
    SyncCarts();
    for (Cart& cart : carts_) {
        GroundWorkerController* worker = cart.worker.Get();
        SpriteRenderer* load = cart.load.Get();
        if (!worker || !load) continue;
        // Stat values are recomputed on every read: look at the capacity only when the load changed.
        const double carried = worker->Carried();
        const int stage = carried == cart.carried
                              ? cart.stage
                              : StationStages::HeapStage(carried, worker->Model().CapacityStat().Value());
        cart.carried = carried;
        cart.amount.Show(carried);
        if (stage != cart.stage) {
            cart.stage = stage;
            load->GetGameObject().SetActive(stage != StationStages::kNoHeap);
            if (stage != StationStages::kNoHeap) load->SetSprite(heaps_[static_cast<size_t>(stage)]);
        }
        // The cart goes before the transporter, whichever way it faces, and its amount over it.
        const float cartX = worker->FacesRight() ? kCartX : -kCartX;
        load->GetGameObject().GetTransform().SetLocalPosition({cartX, kCartLoadY});
        cart.amount.MoveTo(cartX * kCarriedAmountAhead, kCarriedAmountY);
    }

    ElevatorController* house = ground->House();
    const double waiting = house ? house->HouseCash() : 0.0;
    if (waiting != houseCash_ || carts_.size() != pileCrew_) {
        houseCash_ = waiting;
        pileCrew_ = carts_.size();
        double room = 0;
        for (const auto& worker : ground->Workers())
            if (worker) room += worker->Model().CapacityStat().Value();
        houseAmount_.Show(waiting);
        ShowPile(StationStages::HeapStage(waiting, room));
    }

    // Ore pours out of the head while anyone loads, and stops once the last has loaded.
    const bool pouring = ground->AnyWorkerLoading();
    if (pouring != pouring_) {
        pouring_ = pouring;
        if (SkeletonAnimation* ore = pouringOre_.Get()) {
            ore->GetGameObject().SetActive(pouring);
            if (pouring) {
                ore->SetTimeScale(PourSpeed(LoadingSeconds(*ground)));
                ore->SetAnimation(ANIMATION::ANIMATION, true);
            }
        }
        sliding_.Kill();
        if (GameObject* sliding = slidingOre_.Get()) {
            sliding->GetTransform().SetLocalPosition({kPileX, kChuteY});
            sliding->SetActive(pouring);
            if (pouring)
                sliding_ = Scheduler::Of(GetWorld())
                               .LocalMove(*sliding, {kPileX, kPileY, 0}, kSlideSeconds)
                               .SetLoops(-1);
        }
    }
}

double WarehouseLook::NextFrameNeeded(double) {
    return kNoFrameNeeded;
}

}  // namespace dv
