// Gallery sheets of the prestige dialog, affordable and not, and of the world map's side-bar rows
// in their states, for review and for the fit check without playing to them.
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/DataTables.h"
#include "data/NumberFormatter.h"
#include "data/names/DataText.h"
#include "devtools/gallery/GalleryGame.h"
#include "engine/Gallery.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "progression/prestige/DialogPrestige.h"
#include "progression/worldmap/SideBarPrestige.h"
#include "shell/BaseController.h"

namespace dv {
namespace {

constexpr double kSettle = 1.0;

// A mine of the saved game at `order`, with a few levels.
MineSavegame& SavedMine(size_t order, int continent, int mine, int prestigeCount) {
    std::vector<MineSavegame>& mines = DataManager::Instance().SavegameData().Mines;
    if (mines.size() <= order) mines.resize(order + 1);
    MineSavegame& saved = mines[order] = MineSavegame{};
    saved.ContinentIndex = continent;
    saved.MineIndex = mine;
    saved.PrestigeCount = prestigeCount;
    saved.CorridorLevel = {25, 25, 25, 25, 25};
    return saved;
}

// The first prestige of the first mine: its factor now and after, from the shipped table.
void PrestigeSheet(GameObject& canvas, double cash) {
    GalleryGame::Get();
    DataManager::Instance().SavegameData().Mines.resize(1);
    SavedMine(0, 0, 0, 0);
    DataManager::Instance().SetCashByContinent(cash, 0);
    GameObject* object = canvas.GetWorld().Instantiate("Prefabs/Dialog/DialogPrestige", &canvas);
    auto* dialog = object ? object->GetComponent<DialogPrestige>() : nullptr;
    if (!dialog) return;
    dialog->OnShow();
    dialog->Init(0, 0);
}

void SetLabel(GameObject& row, std::string_view child, const std::string& text) {
    GameObject* object = row.FindChild(child);
    if (auto* label = object ? object->GetComponent<RichTextLabel>() : nullptr) label->SetText(text);
}

GameObject* Row(GameObject& canvas, std::string_view templateName, float y) {
    GameObject* row = canvas.GetWorld().Instantiate("Prefabs/Map/" + std::string(templateName), &canvas);
    if (auto* rect = row ? row->GetComponent<RectTransform>() : nullptr) rect->SetAnchoredPosition({0, y});
    return row;
}

// The rows as the bars write them: a mine with idle cash and a running boost, the mine on screen,
// a mine with neither; a prestige row before and after a prestige.
void RowsSheet(GameObject& canvas) {
    GalleryGame::Get();
    struct Collect {
        int continent, mine;
        bool current;
        double idle;
        int64_t boostSeconds;
    };
    const Collect collects[] = {{0, 1, false, 4.2e15, 86399}, {1, 3, true, 0, 0}, {2, 4, false, 0, 0}};
    float y = 700;
    for (const Collect& c : collects) {
        GameObject* row = Row(canvas, "SidebarCollectContent", y);
        y -= 160;
        if (!row) continue;
        SetLabel(*row, "MainText", BaseController::ResourceSprite(c.continent, c.mine));
        if (GameObject* plus = row->FindChild("PlusText")) plus->SetActive(!c.current);
        SetLabel(*row, "CoinText",
                 c.current
                     ? std::string(Text(DATA_TEXT::WORLD_MAP::CURRENT_MINE))
                     : BaseController::CashSprite(c.continent) + " " + NumberFormatter::MinifyFormat(c.idle));
        SetLabel(*row, "BoostText",
                 c.boostSeconds > 0 ? std::string(Text(DATA_TEXT::WORLD_MAP::BOOSTED)) +
                                          NumberFormatter::FormatTimeString(c.boostSeconds, false)
                                    : std::string(Text(DATA_TEXT::WORLD_MAP::NOT_BOOSTED)));
    }
    // A fresh first mine, and the last Sakura mine ten prestiges on (the longest cash name) with a
    // large idle income.
    SavedMine(0, 0, 0, 0).IdleCash = 3.3e7;
    SavedMine(14, 2, 4, 10).IdleCash = 9.9e20;
    for (const int order : {0, 14}) {
        GameObject* row = Row(canvas, "SidebarPrestigeContent", y);
        y -= 170;
        if (row) SideBarPrestige::WriteRow(*row, order);
    }
}

DV_GALLERY_SHEET(PrestigeAffordable,
                 {"PrestigeAffordable", [](GameObject& c) { PrestigeSheet(c, 1e21); }, kSettle});
DV_GALLERY_SHEET(PrestigeNotAffordable,
                 {"PrestigeNotAffordable", [](GameObject& c) { PrestigeSheet(c, 0); }, kSettle});
DV_GALLERY_SHEET(WorldMapRows, {"WorldMapRows", RowsSheet, kSettle});

}  // namespace
}  // namespace dv
