/*
 * Takes one older mine through its prestige over many calls: choose it, go to the map, tap its row
 * in the prestige bar, then tap the button in the dialog. mine_ holds the choice between calls and
 * is -1 when no trip is under way. The price is checked when the mine is chosen, not again on the
 * way.
 */
#include "autoplay/moves/PrestigeOldMine.h"

#include "autoplay/BotContext.h"
#include "autoplay/WorldMapTrip.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "model/PrestigeStep.h"
#include "progression/prestige/DialogPrestige.h"
#include "progression/worldmap/SideBarPrestige.h"
#include "progression/worldmap/WorldMapController.h"
#include "shell/BaseDialog.h"

namespace dv {
namespace {

// The first older mine, in mine order, whose next step costs at most the share of its cash; or -1.
int MineWorthPrestige() {
    const DataManager& data = DataManager::Instance();
    const SavegameData& save = data.SavegameData();
    // Stopping before CurrentMineUnlocked leaves out the newest mine; the size test guards the
    // index into the saved mines.
    for (int order = 0; order < save.CurrentMineUnlocked && order < static_cast<int>(save.Mines.size());
         ++order) {
        const MineSavegame& mine = save.Mines[static_cast<size_t>(order)];
        const auto step =
            NextPrestigeStep(data.Tables().MineFactorsEntityParams, mine.MineIndex, mine.PrestigeCount, 0);
        // With 5000 cash on the mine's continent, a step may cost up to 0.01 * 5000 = 50. A mine
        // with no next step is skipped.
        if (step && step->cost <= PrestigeOldMine::kShareOfCash * data.CashByContinent(mine.ContinentIndex))
            return order;
    }
    return -1;
}

}  // namespace

bool PrestigeOldMine::Try(BotContext& bot) {
    // The dialog it opened: the prestige itself, which leaves for the restarted mine.
    if (auto* dialog = dynamic_cast<DialogPrestige*>(bot.TopDialog()); dialog && mine_ >= 0) {
        // The dialog must belong to the chosen mine, or the bot would prestige a different one.
        if (dialog->MineOrder() != mine_ || !dialog->PrestigeButton ||
            !bot.Tap(dialog->PrestigeButton->GetGameObject()))
            return false;
        log::Info("autoplay event play={:.0f}s mine {} prestiged", bot.Now(), mine_);
        mine_ = -1;
        bot.Wait(1);
        return true;
    }
    if (mine_ < 0) mine_ = MineWorthPrestige();
    if (mine_ < 0) return false;
    WorldMapController* map = world_map_trip::OpenMap(bot);
    if (!map) {
        if (world_map_trip::GoToMap(bot)) return true;
        // The trip could not start, so the choice is dropped and a later call chooses afresh.
        mine_ = -1;
        return false;
    }
    SideBarPrestige* bar = map->SideBarPrestige.Get();
    if (!bar) return false;
    const auto& rows = bar->Rows();
    // Rows are indexed by mine order, as mine_ is. A missing row is passed on as null.
    GameObject* row =
        static_cast<size_t>(mine_) < rows.size() ? rows[static_cast<size_t>(mine_)].Get() : nullptr;
    switch (world_map_trip::TapInBar(bot, bar->IsShow(), bar->ButtonOpen.Get(), row)) {
        case world_map_trip::BarStep::Tapped:
            // mine_ stays set here because the dialog branch above needs it on a later call.
            bot.Wait(0.5);
            return true;
        case world_map_trip::BarStep::Moving:
            return true;
        case world_map_trip::BarStep::Out:
            break;
    }
    mine_ = -1;
    return false;
}

}  // namespace dv
