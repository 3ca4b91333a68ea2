#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/ChestType.h"
#include "data/CoinType.h"
#include "data/ItemType.h"
#include "data/SpendSuperCashType.h"
#include "data/TableRows.h"
#include "engine/Behaviour.h"

namespace dv {

class GameController;
class GameObject;
class ReceiveEffect;
struct SkillPointOffer;

// The base of the game's behaviours: it reaches the central game object and
// carries the operations on the player's currencies and goods. Each operation
// changes the saved game in memory only (the store is written at the moments
// the central object chooses) and then runs the matching change callbacks of
// the central object, so every view showing that value refreshes at once.
//
// Amounts that are not finite, or negative where only a gain makes sense, are
// refused before they touch the saved game: one NaN would otherwise stop the
// save from ever being written again.
//
// Tweens are linear unless they ask for another curve, so the base has no
// easing to set up.
class BaseController : public Behaviour {
public:
    using ItemRow = ItemsEntity::Param;
    // (item id, count) or (card id, parts), in the order they are handed out.
    using IdAmounts = std::vector<std::pair<int, int>>;

    // The live central game object; after a reset it is the new one. Null
    // before the boot scene has loaded.
    static GameController* GetGameController();

    // A mine's place in the saved list of mines and in the list of mine models.
    static constexpr int MineOrder(int continent, int mineIndex) {
        return mineIndex + continent * MINES_PER_CONTINENT;
    }

    // True while the pointer is over a UI element (a tap there is not a tap on the mine).
    static bool CheckClickCanvas();

    // --- coin types
    static int CurrentContinent();
    // The continent's cash; any other value is Grass.
    static CoinType GetCoinType(int continent);
    static CoinType CurrentCoinType() { return GetCoinType(CurrentContinent()); }
    static CoinType GetSkillCoinType(int continent);
    // Normal and Tutorial share the normal chest's icon.
    static CoinType GetCoinType(ChestType chest);

    // --- cash (the continent defaults to the current one)
    void AddCash(double cash) { AddCash(cash, CurrentContinent()); }
    void AddCash(double cash, int continent);
    void UpdateCash();
    static bool CheckEnoughCash(double amount) { return CheckEnoughCash(amount, CurrentContinent()); }
    static bool CheckEnoughCash(double amount, int continent);
    // Refused with a toast naming the continent's cash when it does not reach.
    bool UseCash(double cash) { return UseCash(cash, CurrentContinent()); }
    bool UseCash(double cash, int continent);
    // The cash an instant-cash item of `seconds` pays on the current continent.
    static double CashFromInstantTime(double seconds);
    // One cash icon of the current continent, three from two days on.
    static std::string CoinStringByInstantTime(double seconds);
    static std::string CurrentCashSprite();
    // The rich-text icon of a continent's cash, and of a mine's resource.
    static std::string CashSprite(int continent);
    static std::string ResourceSprite(int continent, int mineIndex);
    static std::string CurrentResourceSprite();
    static std::string CoinStringMultipleCash();

    // --- super cash
    void AddSuperCash(double superCash);
    void UpdateSuperCashText();
    static bool CheckEnoughSuperCash(double amount);
    // Spends super cash on `kind`: short of it, the not-enough dialog opens and
    // nothing else happens; with kind None it is paid at once, otherwise the
    // confirmation dialog asks first. `onConfirm` runs once it is paid. The
    // price is checked again when the player confirms: the wallet can have
    // changed while the dialog was up. So can what is bought: `stillBuyable`,
    // when given, is asked then too, and false charges nothing (it tells the
    // player why itself).
    void UseSuperCash(double superCash, SpendSuperCashType kind, std::function<void()> onConfirm,
                      const ItemRow* item = nullptr, const SkillPointOffer* skill = nullptr,
                      std::function<bool()> stillBuyable = {});
    // The payment once it is confirmed; callers have checked the amount.
    void UseSuperCashSuccess(double superCash, const std::function<void()>& onConfirmPurchase);

    // --- skill points (per continent, never beyond the skill tree's total)
    // Points past the continent's maximum are lost; the coins fly from
    // `coinFlyStartPos` (or near the effect layer's centre) to the icon.
    void AddSkillPoint(int point, int continent, bool showEffect, GameObject* coinFlyStartPos = nullptr);
    static bool CheckEnoughSkillPoint(int point, int continent);
    bool UseSkillPoint(int point, int continent);

    // --- items
    // A count of 0 only shows the pop-up (a reward sequence credits first and
    // shows afterwards); the callbacks run only with the pop-up.
    void AddItem(int itemID, bool showEffect, int count, std::function<void()> callback = {});
    // Credits every item (and the super cash) at once, then shows one pop-up
    // per item, each opened when the previous one closes.
    void AddMultiItem(const IdAmounts& itemList, double superCashGain);
    void AddItemIndex(IdAmounts itemList);
    // Answers whether the item was used; one not owned does nothing. Without
    // `showEffect` the caller shows the use itself (no pop-up, no coins).
    bool UseItem(int itemID, bool showEffect = true);

    // --- chests and cards
    void AddChest(ChestType chestType, int count, bool showEffect);
    bool UseChest(ChestType chestType);
    // Levels the card up as far as the parts go; the rest stays as parts, and
    // parts past the card's maximum level are dropped.
    static void AddCollectibleParts(int id, int parts);
    void AddPartsFromChest(const IdAmounts& chestData);

    // --- factors and dates
    // The mine's total income factor, or what it would be at `prestigeCount` (-1: now).
    static double GetMineFactor(int mineOrder, int prestigeCount = -1);
    static bool DailyRewardAvailable();

    // --- reward pop-ups under the scene's "effect" layer; without one there is
    // no pop-up (null) and the close action runs at once.
    ReceiveEffect* CreateReceiveEffect(const std::string& title, const ItemRow& itemParam,
                                       std::function<void()> callback = {});
    ReceiveEffect* CreateReceiveEffect(const std::string& title, const ItemRow& itemParam, int continent,
                                       std::function<void()> callback);
    ReceiveEffect* CreateReceiveEffect(const std::string& title, const std::string& image,
                                       const std::string& valueText, float scale = 1);
    ReceiveEffect* CreateReceiveEffectSuperCash(const std::string& title, double superCash,
                                                std::function<void()> callback = {});

protected:
    // Position in the reward sequence this controller is showing.
    int addItemCurrentIndex = 0;

private:
    ReceiveEffect* NewReceiveEffect();
    static void Toast(std::string text);
    void FlyCoins(CoinType coinType, GameObject* beginPos, ItemType type, int numberItem);
};

}  // namespace dv
