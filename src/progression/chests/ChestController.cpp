/*
 * Grants, counts and opens chests, with the saved game as the one store of held counts and grant
 * times. Daily and advert grants draw a kind from the shared random source and do nothing before
 * the workshop is unlocked. Opening runs in a fixed order: check that one is held, roll the
 * contents, note the card levels, credit the parts, spend the chest, compare the levels, save. The
 * dialogs get back only a list of cards to show.
 */
#include "progression/chests/ChestController.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/names/DataText.h"
#include "data/names/MiscParams.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TextKey.h"
#include "engine/Ticks.h"
#include "services/AnalyticController.h"
#include "services/GameServices.h"
#include "shell/GameComponents.h"
#include "shell/GameController.h"
#include "shell/ToastController.h"

namespace dv {

DV_REGISTER_COMPONENT(ChestController);
DV_GAME_COMPONENT(ChestController);

namespace {

// Indexed by the value of ChestType; the size also bounds the kinds OpenChest accepts.
constexpr std::array<std::string_view, 4> kChestNames{"Normal", "Rare", "Epic", "Legendary"};

SavegameData& Save() {
    return DataManager::Instance().SavegameData();
}

}  // namespace

void ChestController::Awake() {
    if (GameController* game = GetGameController())
        game->OnAdvertWatchedCallback.Add(this, [this] { GenerateWatchAdChest(); });
}

int ChestController::ChestCount() {
    int total = 0;
    // A negative saved count is taken as zero, so it cannot hide chests held of another type.
    for (const auto& [type, count] : Save().ChestSavegames) total += std::max(count, 0);
    return total;
}

int ChestController::ChestCount(ChestType type) {
    const int* count = Save().ChestSavegames.Find(static_cast<int>(type));
    return count ? std::max(*count, 0) : 0;
}

// The counts are only returned, not added to the held chests: the caller has to credit them, since
// the day is already stamped by then.
ChestController::ChestCounts ChestController::GenerateDailyChest() {
    ChestCounts counts{};
    SavegameData& save = Save();
    if (!save.UnlockedWorkshop) return counts;
    const Ticks now = GameServices::Current().clock.NowTicks();
    // A stamp of 0 means no grant was ever made and counts as one day.
    const int64_t days =
        save.ChestReceiveLastTime == 0 ? 1 : LocalDaysBetween(save.ChestReceiveLastTime, now);
    // Twelve days away are cut to the maximum, and a negative difference becomes 0, which returns
    // below before the stamp is touched.
    const int n = static_cast<int>(std::clamp<int64_t>(days, 0, MISC_PARAMS::MAX_OFFLINE_CHEST_DATE));
    if (n == 0) return counts;
    // Stamped with the present time, not moved on by n days, so days beyond the maximum are lost
    // rather than paid out at the next check.
    save.ChestReceiveLastTime = now;
    save.ChestReceivedFromAdDaily = 0;
    Random& random = GameServices::Current().random;
    for (int i = 0; i < n; ++i) ++counts[static_cast<size_t>(ChestRolls::GenerateChest(random))];
    log::Info("chests: {} daily chests for {} days away", n, days);
    return counts;
}

void ChestController::GenerateWatchAdChest() {
    SavegameData& save = Save();
    if (!save.UnlockedWorkshop) return;
    const auto& ladder = MISC_PARAMS::CHEST_WATCH_AD_RECEIVE_CHANCE;
    // The step on the ladder is the number of advert chests already received since the last daily
    // grant; past the end, the last chance goes on applying.
    const double chance = ladder[static_cast<size_t>(
        std::clamp(save.ChestReceivedFromAdDaily, 0, static_cast<int>(ladder.size()) - 1))];
    Random& random = GameServices::Current().random;
    if (!(chance > random.Value())) return;
    const ChestType type = ChestRolls::GenerateChest(random);
    AddChest(type, 1, true);
    // Counted only when a chest was given, so an unlucky advert leaves the next one's chance as it
    // was.
    ++save.ChestReceivedFromAdDaily;
    log::Info("chests: a {} chest from an advert", kChestNames[static_cast<size_t>(type)]);
    GameController* game = GetGameController();
    if (game && game->ToastController)
        game->ToastController->StartToast(std::string(Text(DATA_TEXT::CHEST::AD_TOAST)));
}

ChestRolls::Contents ChestController::GenerateParts(int chestId) {
    SavegameData& save = Save();
    const DataTables& tables = DataManager::Instance().Tables();
    if (!save.HasOpenTutorialChest && chestId == static_cast<int>(ChestType::Normal)) {
        // Set before the card is looked up: if the table has no tutorial card, this chest is
        // rolled normally and the tutorial is not tried again.
        save.HasOpenTutorialChest = true;
        ChestRolls::Contents tutorial = ChestRolls::GenerateTutorialChest(tables);
        if (!tutorial.empty()) return tutorial;
    }
    return ChestRolls::GenerateParts(tables, chestId, GameServices::Current().random);
}

std::vector<ChestController::OpenedCard> ChestController::OpenChest(ChestType type) {
    std::vector<OpenedCard> opened;
    const auto kind = static_cast<size_t>(type);
    if (kind >= kChestNames.size() || ChestCount(type) <= 0) return opened;
    const ChestRolls::Contents contents = GenerateParts(static_cast<int>(type));
    SavegameData& save = Save();
    // A card the player has no record of counts as level 0, so a first record with a higher level
    // shows as a rise.
    const auto levelOf = [&save](int id) {
        const CollectibleSavegame* record = save.CollectibleSavegames.Find(id);
        return record ? record->Level : 0;
    };
    for (const auto& [id, parts] : contents) opened.push_back({id, parts, false});
    // Has to be read before the parts are credited; entry i belongs to opened[i], which the
    // comparison below relies on.
    std::vector<int> before;
    for (const OpenedCard& card : opened) before.push_back(levelOf(card.id));
    AddPartsFromChest(contents);
    UseChest(type);
    for (size_t i = 0; i < opened.size(); ++i) opened[i].levelUp = levelOf(opened[i].id) > before[i];
    if (GameController* game = GetGameController())
        if (game->AnalyticController)
            game->AnalyticController->LogEvent("open_chest", "chestType", kChestNames[kind]);
    DataManager::Instance().Savegame();
    int total = 0;
    for (const auto& pair : contents) total += pair.second;
    log::Info("chests: opened a {} chest and saved it: {} parts on {} cards", kChestNames[kind], total,
              contents.size());
    return opened;
}

}  // namespace dv
