/*
 * Gives controllers their common way to change what the player owns: cash per continent, super
 * cash, skill points, items, chests and card parts. The balances live in the one DataManager and
 * its saved game, so all controllers work on the same state. A change typically checks the amount,
 * writes the saved game and then calls a GameController callback so that displays refresh. The
 * game object may be absent, in which case the saved game still changes but nobody is told.
 * Rewards can open pop-ups, and the callback run when one closes is what carries a series of them
 * forward.
 */
#include "shell/BaseController.h"

#include "data/names/AdPlacement.h"
#include "shell/DialogConfirmPurchase.h"
#include "shell/DialogController.h"
#include "shell/DialogNotEnoughSuperCash.h"

#include <optional>

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/DailyRewardDay.h"
#include "data/DataManager.h"
#include "data/MathUtils.h"
#include "data/TextFormat.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "data/names/MiscParams.h"
#include "data/names/Tags.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Ticks.h"
#include "engine/World.h"
#include "model/ItemBoost.h"
#include "model/MineModel.h"
#include "services/GameServices.h"
#include "shell/CashFlyEffect.h"
#include "shell/GameController.h"
#include "shell/ReceiveEffect.h"
#include "shell/ToastController.h"

namespace dv {
namespace {

namespace SPRITES = DATA_RESOURCES::TEXT_SPRITE;

constexpr double kTwoDaysSeconds = 172800;
constexpr int kMaxSkillCoinsFlying = 20;
constexpr int kMaxChestsFlying = 10;

DataManager& Data() {
    return DataManager::Instance();
}

SavegameData& Save() {
    return DataManager::Instance().SavegameData();
}

// A gain the saved game can take: finite and not negative.
bool IsGain(double amount) {
    // isfinite also turns away NaN, which a bare test for negative amounts would let through. Zero
    // passes.
    return std::isfinite(amount) && amount >= 0;
}

// Sums stay finite: a total that would overflow stops at the largest double.
double AddFinite(double total, double amount) {
    // For example 1.5e308 + 1e308 would be infinity, and becomes about 1.8e308 instead.
    const double sum = total + amount;
    return std::isfinite(sum) ? sum : std::numeric_limits<double>::max();
}

}  // namespace

GameController* BaseController::GetGameController() {
    return GameController::Instance();
}

bool BaseController::CheckClickCanvas() {
    Application* app = Application::Current();
    return app && app->GetInput().IsPointerOverUI();
}

// ---------------------------------------------------------------- coin types

int BaseController::CurrentContinent() {
    return Save().CurrentContinent();
}

CoinType BaseController::GetCoinType(int continent) {
    return CONTINENT_COINS[ContinentOrGrass(continent)].cash;
}

CoinType BaseController::GetSkillCoinType(int continent) {
    return CONTINENT_COINS[ContinentOrGrass(continent)].skillPoint;
}

CoinType BaseController::GetCoinType(ChestType chest) {
    switch (chest) {
        case ChestType::Rare:
            return CoinType::ChestRare;
        case ChestType::Epic:
            return CoinType::ChestEpic;
        case ChestType::Legendary:
            return CoinType::ChestLegendary;
        // Any value not listed above counts as a normal chest.
        default:
            return CoinType::ChestNormal;
    }
}

// ---------------------------------------------------------------- cash

void BaseController::AddCash(double cash, int continent) {
    if (!IsGain(cash)) {
        log::Warn("cash: refused to add {}", cash);
        return;
    }
    DataManager& data = Data();
    // The balance and the net worth grow together, but UseCash lowers only the balance, so the net
    // worth is not reduced by spending.
    data.SetCashByContinent(AddFinite(data.CashByContinent(continent), cash), continent);
    data.SetCashNetworthByContinent(AddFinite(data.CashNetworthByContinent(continent), cash), continent);
    UpdateCash();
}

void BaseController::UpdateCash() {
    if (GameController* game = GetGameController()) game->InvokeOnCashChangeCallback();
}

bool BaseController::CheckEnoughCash(double amount, int continent) {
    // Tests the shortfall, cost minus balance: a balance of 100 covers a cost of 100, since
    // nothing is missing.
    return !MathUtils::CompareDoubleBiggerThanZero(amount - Data().CashByContinent(continent));
}

bool BaseController::UseCash(double cash, int continent) {
    // Returns true only after the balance was lowered, so a caller hands over the goods on true
    // alone. A shortage shows a toast, while an invalid amount is only logged.
    if (!IsGain(cash)) {
        log::Warn("cash: refused to spend {}", cash);
        return false;
    }
    if (!CheckEnoughCash(cash, continent)) {
        const size_t c = Index(ContinentOrGrass(continent));
        Toast(FormatText(DATA_TEXT::NOT_ENOUGH_CASH,
                         SPRITES::SPRITE[static_cast<size_t>(GetCoinType(continent))],
                         Text(DATA_TEXT::CASH::LIST[c])));
        return false;
    }
    DataManager& data = Data();
    // The enough-cash test works on a difference of doubles; the clamp makes sure that rounding
    // cannot leave a balance below zero.
    data.SetCashByContinent(std::max(data.CashByContinent(continent) - cash, 0.0), continent);
    UpdateCash();
    return true;
}

double BaseController::CashFromInstantTime(double seconds) {
    // Idle cash below 100 counts as 100, so a new player still gets something. With idle cash of
    // 30 and 60 seconds this is 100 * 60 = 6000 divided by the gain factor, and twice that with
    // the income purchase.
    const double cash =
        std::max(Data().TotalIdleCash(), 100.0) * seconds / MISC_PARAMS::IDLE_CASH_GAIN_FACTOR;
    return Save().IAPCheckHavePurchaseIncomeX2() ? cash * 2 : cash;
}

std::string BaseController::CoinStringByInstantTime(double seconds) {
    const std::string one = CurrentCashSprite();
    // Exactly two days already gives three icons.
    return seconds < kTwoDaysSeconds ? one : one + one + one;
}

std::string BaseController::CurrentCashSprite() {
    return CashSprite(CurrentContinent());
}

std::string BaseController::CashSprite(int continent) {
    return std::string(SPRITES::SPRITE[static_cast<size_t>(GetCoinType(continent))]);
}

std::string BaseController::ResourceSprite(int continent, int mineIndex) {
    // Keeps the index inside the continent's row: -1 reads the first mine, and a number past the
    // end reads the last.
    const size_t mine = static_cast<size_t>(std::clamp(mineIndex, 0, MINES_PER_CONTINENT - 1));
    return std::string(SPRITES::RESOURCE[Index(ContinentOrGrass(continent))][mine]);
}

std::string BaseController::CurrentResourceSprite() {
    const SavegameData& save = Save();
    return ResourceSprite(save.CurrentContinent(), save.CurrentMineIndex());
}

std::string BaseController::CoinStringMultipleCash() {
    return std::string(SPRITES::SAND_CASH) + std::string(SPRITES::SAKURA_CASH) + std::string(SPRITES::CASH);
}

// ---------------------------------------------------------------- super cash

void BaseController::AddSuperCash(double superCash) {
    if (!IsGain(superCash)) {
        log::Warn("super cash: refused to add {}", superCash);
        return;
    }
    DataManager& data = Data();
    // As with cash, the balance and the net worth rise by the same amount, and UseSuperCashSuccess
    // later lowers only the balance.
    data.SetSuperCash(AddFinite(data.SuperCash(), superCash));
    data.SetSuperCashNetWorth(AddFinite(data.SuperCashNetWorth(), superCash));
    UpdateSuperCashText();
}

void BaseController::UpdateSuperCashText() {
    if (GameController* game = GetGameController()) game->InvokeOnSuperCashChangeCallback();
}

bool BaseController::CheckEnoughSuperCash(double amount) {
    return amount <= Data().SuperCash();
}

// May return long before anything is paid, because the payment can wait for a dialog. onConfirm is
// the only sign of success: it does not run when the amount is invalid, the balance is short, the
// dialog is missing or the player does not confirm.
void BaseController::UseSuperCash(double superCash, SpendSuperCashType kind, std::function<void()> onConfirm,
                                  const ItemRow* item, const SkillPointOffer* skill,
                                  std::function<bool()> stillBuyable) {
    if (!IsGain(superCash)) {
        log::Warn("super cash: refused to spend {}", superCash);
        return;
    }
    GameController* game = GetGameController();
    DialogController* dialogs = game ? game->DialogController.Get() : nullptr;
    // The balance is checked before the confirmation opens, so a player who cannot pay goes
    // straight to the not-enough dialog. Without a dialog controller the request ends silently.
    if (!CheckEnoughSuperCash(superCash)) {
        if (auto* notEnough = dialogs
                                  ? dialogs->Get<DialogNotEnoughSuperCash>(DialogId::DialogNotEnoughSuperCash)
                                  : nullptr) {
            notEnough->OnShow();
            notEnough->OnSetADID(AD_PLACEMENT::ActiveGoldShop);
        }
        return;
    }
    // This kind of spending needs no confirmation and is paid at once.
    if (kind == SpendSuperCashType::None) {
        UseSuperCashSuccess(superCash, onConfirm);
        return;
    }
    auto* confirm = dialogs ? dialogs->Get<DialogConfirmPurchase>(DialogId::DialogConfirmPurchase) : nullptr;
    if (!confirm) return;
    confirm->OnShow(superCash, kind, item, skill);
    // The dialog can outlive this controller; the handle lets a late press find it gone and do
    // nothing.
    Handle<BaseController> self(this);
    // The skill offer is the caller's; keep a copy for the confirmation.
    std::optional<SkillPointOffer> skillCopy;
    if (skill) skillCopy = *skill;
    confirm->OnClickConfirm = [self, superCash, kind, item, skillCopy, onConfirm = std::move(onConfirm),
                               stillBuyable = std::move(stillBuyable)] {
        if (!self) return;
        // Asked at the press rather than when the dialog opened, because the offer may have
        // changed in between.
        if (stillBuyable && !stillBuyable()) return;
        // The balance may also have dropped while the dialog was open. Calling UseSuperCash again
        // fails the same check there and so shows the not-enough dialog.
        if (!CheckEnoughSuperCash(superCash)) {
            self->UseSuperCash(superCash, kind, onConfirm, item, skillCopy ? &*skillCopy : nullptr,
                               stillBuyable);
            return;
        }
        self->UseSuperCashSuccess(superCash, onConfirm);
    };
}

void BaseController::UseSuperCashSuccess(double superCash, const std::function<void()>& onConfirmPurchase) {
    // Checks the amount but not the balance: the caller must have passed CheckEnoughSuperCash
    // first, as both paths in UseSuperCash do.
    if (!IsGain(superCash)) {
        log::Warn("super cash: refused to spend {}", superCash);
        return;
    }
    DataManager& data = Data();
    data.SetSuperCash(data.SuperCash() - superCash);
    UpdateSuperCashText();
    // Runs last, so the purchase sees the balance already lowered.
    if (onConfirmPurchase) onConfirmPurchase();
}

// ---------------------------------------------------------------- skill points

void BaseController::AddSkillPoint(int point, int continent, bool showEffect, GameObject* coinFlyStartPos) {
    DataManager& data = Data();
    const int networth = data.SkillPointNetworthByContinent(continent);
    const int max = data.MaxSkillPointByContinent(continent);
    // A negative gift, or a tree that shrank below what was already earned,
    // never takes points away.
    const int64_t wanted = static_cast<int64_t>(networth) + std::max(point, 0);
    // With 95 earned, a maximum of 100 and a gift of 10, wanted is 105, the new net worth 100 and
    // the gain 5. If the maximum had shrunk to 80, the outer max keeps 95 and the gain is 0. The
    // sum is made in 64 bits so that a huge gift cannot overflow.
    const int newNetworth = std::max(networth, static_cast<int>(std::min<int64_t>(max, wanted)));
    const int gained = newNetworth - networth;

    // The spendable points rise by what was really gained, not by the gift, so they stay in step
    // with the net worth.
    data.SetSkillPointByContinent(data.SkillPointByContinent(continent) + gained, continent);
    data.SetSkillPointNetworthByContinent(newNetworth, continent);

    if (showEffect) {
        ItemRow reward;
        reward.ItemType = static_cast<int>(ItemType::AddSkillPoint);
        reward.SkillPathID = continent;
        // The pop-up also names the real gain, which may be less than the gift and even 0.
        reward.SkillPointAmount = gained;
        CreateReceiveEffect(std::string(Text(DATA_TEXT::RECEIVE)), reward);
    }
    // Nothing flies for nothing gained (a full tree would otherwise fly the default 30).
    if (gained > 0)
        FlyCoins(GetSkillCoinType(continent), coinFlyStartPos, ItemType::AddSkillPoint,
                 std::min(gained, kMaxSkillCoinsFlying));
    if (GameController* game = GetGameController()) game->InvokeOnSkillpointChangeCallback();
}

bool BaseController::CheckEnoughSkillPoint(int point, int continent) {
    return Data().SkillPointByContinent(continent) >= point;
}

bool BaseController::UseSkillPoint(int point, int continent) {
    // A negative cost would raise the balance in the subtraction below.
    if (point < 0) return false;
    if (!CheckEnoughSkillPoint(point, continent)) {
        Toast(std::string(Text(DATA_TEXT::NOT_ENOUGH_SKILL_POINT)) +
              std::string(SPRITES::SKILL_POINT[Index(ContinentOrGrass(continent))]));
        return false;
    }
    DataManager& data = Data();
    data.SetSkillPointByContinent(std::max(data.SkillPointByContinent(continent) - point, 0), continent);
    if (GameController* game = GetGameController()) game->InvokeOnSkillpointChangeCallback();
    return true;
}

// ---------------------------------------------------------------- items

void BaseController::AddItem(int itemID, bool showEffect, int count, std::function<void()> callback) {
    // The table holds pointers to rows, so Find gives a pointer to a pointer, and null for an
    // unknown id.
    const ItemRow* const* row = Data().Tables().ItemDictionary.Find(itemID);
    if (!row || count < 0) {
        log::Warn("items: refused {} of item {}", count, itemID);
        // The callback runs even for a refused item, so that a series of pop-ups moves on past it.
        if (callback) callback();
        return;
    }
    // A count of 0 only shows the pop-up: an empty entry would read as owned.
    if (count > 0) {
        int& owned = Save().Inventory.GetOrAdd(itemID);
        // Added in 64 bits and capped at the largest int, so a full stack stays full instead of
        // wrapping to a negative count.
        owned = static_cast<int>(
            std::min<int64_t>(static_cast<int64_t>(owned) + count, std::numeric_limits<int>::max()));
    }
    if (!showEffect) return;
    CreateReceiveEffect(std::string(Text(DATA_TEXT::RECEIVE)), **row, CurrentContinent(),
                        std::move(callback));
    if (GameController* game = GetGameController()) game->InvokeOnItemChangeCallback();
}

void BaseController::AddMultiItem(const IdAmounts& itemList, double superCashGain) {
    // The position in the series is kept in the object, not in the callbacks, so it has to return
    // to the start for each new list.
    addItemCurrentIndex = 0;
    // Every count is stored before the first pop-up opens. These quiet calls send no item-change
    // notice; the pop-up calls from AddItemIndex do, and they add nothing because their count is
    // 0.
    for (const auto& [id, count] : itemList) AddItem(id, false, count);
    if (superCashGain > 0) {
        AddSuperCash(superCashGain);
        Handle<BaseController> self(this);
        // The super cash pop-up comes first, and closing it starts the item pop-ups.
        CreateReceiveEffectSuperCash(std::string(Text(DATA_TEXT::RECEIVE)), superCashGain, [self, itemList] {
            if (self) self->AddItemIndex(itemList);
        });
    } else {
        AddItemIndex(itemList);
    }
}

void BaseController::AddItemIndex(IdAmounts itemList) {
    // Ends the series. For a list of two, the calls show entry 0, then entry 1, and the third
    // finds index 2 and returns.
    if (addItemCurrentIndex < 0 || static_cast<size_t>(addItemCurrentIndex) >= itemList.size()) return;
    const int id = itemList[static_cast<size_t>(addItemCurrentIndex)].first;
    // Must advance before AddItem: with an unknown item or no effect layer the callback runs
    // inside that call, and would otherwise meet the same entry again without end.
    ++addItemCurrentIndex;
    Handle<BaseController> self(this);
    // The callback holds its own copy of the list, since the caller's may be gone when the pop-up
    // closes.
    AddItem(id, true, 0, [self, itemList] {
        if (self) self->AddItemIndex(itemList);
    });
}

bool BaseController::UseItem(int itemID, bool showEffect) {
    SavegameData& save = Save();
    int* owned = save.Inventory.Find(itemID);
    if (!owned) return false;
    // An entry at 0 or below is not an item: remove it rather than grant a free effect.
    if (*owned <= 0) {
        save.Inventory.Erase(itemID);
        return false;
    }
    // Looked up before the count is lowered, so an item missing from the table is not used up for
    // nothing.
    const ItemRow* const* found = Data().Tables().ItemDictionary.Find(itemID);
    if (!found) {
        log::Warn("items: item {} is not in the item table", itemID);
        return false;
    }
    // The entry goes with the last item, because an entry left at 0 would read as owned. The
    // pointer must not be used after this.
    if (--*owned == 0) save.Inventory.Erase(itemID);

    // A copy, because the pop-up may need a different row from the one in the shared table.
    ItemRow shown = **found;
    switch (static_cast<ItemType>(shown.ItemType)) {
        case ItemType::IncomeFactor: {
            UseItemBoost({save.BoostMultipleEndTime, save.BoostMultipleStartTime},
                         shown.CompleteIncomeIncreaseFactor, static_cast<double>(shown.ActiveTimeSeconds),
                         GameServices::Current().clock.NowTicks());
            break;
        }
        case ItemType::InstantCash: {
            const double cash = CashFromInstantTime(static_cast<double>(shown.InstantCashTime));
            AddCash(cash, CurrentContinent());
            // The pop-up row is rebuilt as a plain cash amount, so it can show the sum just paid
            // instead of the time span the item stands for.
            shown = ItemRow{};
            shown.ItemType = static_cast<int>(ItemType::AddCashAmount);
            shown.InstantCashAmount = cash;
            break;
        }
        default:
            break;
    }
    if (showEffect) CreateReceiveEffect(std::string(Text(DATA_TEXT::YOU_ACTIVATED)), shown);
    if (GameController* game = GetGameController()) game->InvokeOnItemChangeCallback();
    return true;
}

// ---------------------------------------------------------------- chests and cards

void BaseController::AddChest(ChestType chestType, int count, bool showEffect) {
    if (count <= 0) return;
    int& owned = Save().ChestSavegames.GetOrAdd(static_cast<int>(chestType));
    // Capped at the largest int in the same way as items.
    owned = static_cast<int>(
        std::min<int64_t>(static_cast<int64_t>(owned) + count, std::numeric_limits<int>::max()));
    if (showEffect)
        FlyCoins(GetCoinType(chestType), nullptr, ItemType::AddChest, std::min(count, kMaxChestsFlying));
    if (GameController* game = GetGameController()) game->InvokeOnChestChangeCallback();
}

bool BaseController::UseChest(ChestType chestType) {
    int* owned = Save().ChestSavegames.Find(static_cast<int>(chestType));
    // Unlike an item, a chest type keeps its entry at 0, so both a missing entry and a zero mean
    // none are owned.
    if (!owned || *owned <= 0) return false;
    --*owned;
    if (GameController* game = GetGameController()) game->InvokeOnChestChangeCallback();
    return true;
}

void BaseController::AddCollectibleParts(int id, int parts) {
    const DataTables& tables = Data().Tables();
    CollectibleSavegame* card = Save().CollectibleSavegames.Find(id);
    const CollectiblesEntity::Param* const* row = tables.CollectiblesDictionary.Find(id);
    const auto* levels = tables.CollectibleLevelsDictionary.Find(id);
    // The card must already have an entry in the saved game; one is not created here. A single
    // missing table row or a negative amount refuses the whole gift.
    if (!card || !row || !levels || parts < 0) {
        log::Warn("cards: refused {} parts of card {}", parts, id);
        return;
    }
    // Climbs as many levels as the parts pay for. With 3 parts held, 10 gained and needs of 5 and
    // then 20, the total of 13 buys one level, the remaining 8 fall short of 20 and are stored.
    // Parts left over once the last level is reached are not stored.
    while (card->Level + 1 <= (*row)->MaxLevel) {
        const CollectibleProductionFactorsEntity::Param* const* next = levels->Find(card->Level + 1);
        if (!next) break;
        const int64_t total = static_cast<int64_t>(parts) + card->Parts;
        const int required = (*next)->PartsRequired;
        if (total < required) {
            card->Parts = static_cast<int>(total);
            return;
        }
        card->Level += 1;
        // The remainder travels on in parts, so the stored count has to be cleared or the next
        // round would add it twice.
        card->Parts = 0;
        parts = static_cast<int>(total - required);
    }
}

void BaseController::AddPartsFromChest(const IdAmounts& chestData) {
    // The notice goes out once after all cards, since AddCollectibleParts sends none itself.
    for (const auto& [id, parts] : chestData) AddCollectibleParts(id, parts);
    if (GameController* game = GetGameController()) game->InvokeOnWorkshopChangeCallback();
}

// ---------------------------------------------------------------- factors and dates

double BaseController::GetMineFactor(int mineOrder, int prestigeCount) {
    const SavegameData& save = Save();
    // A mine order outside the saved list gives the neutral factor 1.
    if (mineOrder < 0 || static_cast<size_t>(mineOrder) >= save.Mines.size()) return 1;
    const MineSavegame& mine = save.Mines[static_cast<size_t>(mineOrder)];
    const auto* rows = Data().Tables().MineFactorsEntityParams.Find(mine.MineIndex);
    // A missing row gives 0, which the tests below take as no factor known.
    const auto tableFactor = [rows](int count) {
        const auto* row = rows ? rows->Find(count) : nullptr;
        return row ? (*row)->Factor : 0.0;
    };
    GameController* game = GetGameController();
    const auto order = static_cast<size_t>(mineOrder);
    // Without the game's mine models (a gallery sheet) the prestige step's own factor is the whole of
    // it: research and cards count only where a game runs.
    const double own = tableFactor(mine.PrestigeCount);
    double factor = game && order < game->MineModels.size()
                        ? game->MineModels[order]->GetStatsIncreaseModel().MineTotalFactor()
                        : (own > 0 ? own : 1);
    // -1 asks for the mine as it stands; any other number asks what its factor would be at that
    // prestige count.
    if (prestigeCount == -1) return factor;
    const double wanted = tableFactor(prestigeCount);
    // Takes the present prestige factor out and puts the wanted one in, keeping the other bonuses.
    // A total of 12 with an own factor of 3 and a wanted 6 becomes 24. If either is unknown the
    // total stays as it is, which also avoids dividing by zero.
    if (wanted > 0 && own > 0) factor *= wanted / own;
    return factor;
}

bool BaseController::DailyRewardAvailable() {
    return DailyRewardDue(Save().DailyRewardLastTime, GameServices::Current().clock.NowTicks());
}

// ---------------------------------------------------------------- pop-ups and effects

ReceiveEffect* BaseController::NewReceiveEffect() {
    World& world = GetWorld();
    // Without the scene's effect layer the pop-up would be a full-screen UI
    // box out in the world: show nothing rather than that.
    GameObject* layer = world.FindWithTag(TAG::EFFECT);
    if (!layer) {
        log::Warn("rewards: the scene has no effect layer; no pop-up");
        return nullptr;
    }
    GameObject* made = world.Instantiate(DATA_RESOURCES::PREFAB::RECEIVE_EFFECT, layer);
    // Null also when the prefab could not be made or carries no ReceiveEffect, so callers must
    // check the result.
    return made ? made->GetComponent<ReceiveEffect>() : nullptr;
}

ReceiveEffect* BaseController::CreateReceiveEffect(const std::string& title, const ItemRow& itemParam,
                                                   std::function<void()> callback) {
    return CreateReceiveEffect(title, itemParam, CurrentContinent(), std::move(callback));
}

ReceiveEffect* BaseController::CreateReceiveEffect(const std::string& title, const ItemRow& itemParam,
                                                   int continent, std::function<void()> callback) {
    ReceiveEffect* effect = NewReceiveEffect();
    if (!effect) {
        // The close action still runs, so a reward sequence goes on.
        if (callback) callback();
        return nullptr;
    }
    // Set before Show, so the effect already has its coin type when it is filled in.
    effect->coinType = GetCoinType(continent);
    effect->Show(title, itemParam, std::move(callback));
    return effect;
}

ReceiveEffect* BaseController::CreateReceiveEffect(const std::string& title, const std::string& image,
                                                   const std::string& valueText, float scale) {
    ReceiveEffect* effect = NewReceiveEffect();
    if (effect) effect->Show(title, image, valueText, scale);
    return effect;
}

ReceiveEffect* BaseController::CreateReceiveEffectSuperCash(const std::string& title, double superCash,
                                                            std::function<void()> callback) {
    // Super cash is wrapped in a made-up item row so that it uses the same pop-up and the same
    // closing callback as items do.
    ItemRow reward;
    reward.ItemType = static_cast<int>(ItemType::AddSuperCash);
    reward.SuperCashAmount = superCash;
    return CreateReceiveEffect(title, reward, std::move(callback));
}

void BaseController::Toast(std::string text) {
    GameController* game = GetGameController();
    // Without a running game or its toast controller the message is dropped without a word.
    if (game && game->ToastController) game->ToastController->StartToast(std::move(text));
}

void BaseController::FlyCoins(CoinType coinType, GameObject* beginPos, ItemType type, int numberItem) {
    GameController* game = GetGameController();
    // Only the picture of the gain: the balance was changed by the caller, so nothing is lost when
    // there is no effect to play.
    if (game && game->CashFlyEffect) game->CashFlyEffect->StartEff(coinType, beginPos, type, numberItem);
}

}  // namespace dv
