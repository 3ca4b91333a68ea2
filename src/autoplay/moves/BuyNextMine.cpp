#include "autoplay/moves/BuyNextMine.h"

#include <optional>

#include "autoplay/BotContext.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "mine/menu/TopMenuController.h"
#include "model/MapArea.h"
#include "model/PrestigeStep.h"
#include "progression/worldmap/AreaInMap.h"
#include "progression/worldmap/WorldMapController.h"
#include "shell/BaseController.h"

namespace dv {
namespace {

// The next mine's order while it can be bought now, on an owned continent with the cash there.
std::optional<int> AffordableNextMine() {
    const DataManager& data = DataManager::Instance();
    const SavegameData& save = data.SavegameData();
    const int next = save.CurrentMineUnlocked + 1;
    if (next >= kMapAreas || !AreaReachable(save.CurrentContinentUnlocked, next)) return std::nullopt;
    const auto price = MinePurchasePrice(data.Tables().MineFactorsEntityParams, next % MINES_PER_CONTINENT);
    if (!price || !BaseController::CheckEnoughCash(*price, next / MINES_PER_CONTINENT)) return std::nullopt;
    return next;
}

}  // namespace

bool BuyNextMine::Try(BotContext& bot) {
    if (auto* map = bot.GetWorld().FindLive<WorldMapController>()) {
        const std::optional<int> next = AffordableNextMine();
        if (AreaInMap* area = next ? map->GetAreaById(*next) : nullptr;
            area && area->State() == AreaState::ForSale && bot.Tap(area->GetGameObject())) {
            log::Info("autoplay event play={:.0f}s mine {} bought", bot.Now(), *next);
            bot.Wait(1);
            return true;
        }
        if (map->ButtonBack && bot.Tap(map->ButtonBack->GetGameObject())) {
            bot.Wait(0.5);
            return true;
        }
        return false;
    }
    if (!bot.Mine() || bot.TopDialog() || !AffordableNextMine()) return false;
    auto* menu = bot.GetWorld().FindLive<TopMenuController>();
    GameObject* button = menu ? menu->ButtonObject(TopMenuController::Button::Worldmap) : nullptr;
    if (!button || !button->ActiveInHierarchy() || !bot.Tap(*button)) return false;
    bot.Wait(0.5);
    return true;
}

}  // namespace dv
