/*
 * Shows one row per saved mine, whose tap opens that mine's prestige dialog, and rewrites the row
 * texts from the save while the bar is open. OnShow adds missing rows, orders them with the
 * continents' lines between them, opens the slide and then calls Update, which returns early on a
 * closed bar, so that order matters. A row's index in rows_ is its mine's order in the save; the
 * tap and WriteRow both rely on it.
 */
#include "progression/worldmap/SideBarPrestige.h"

#include <string>

#include "data/DataManager.h"
#include "data/NumberFormatter.h"
#include "data/TextFormat.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "progression/prestige/DialogPrestige.h"

namespace dv {
namespace {

RichTextLabel* LabelOf(GameObject& row, std::string_view name) {
    GameObject* child = row.FindChild(name);
    return child ? child->GetComponent<RichTextLabel>() : nullptr;
}

}  // namespace

void SideBarPrestige::Describe(PropertyTable<SideBarPrestige>& t) {
    using S = SideBarPrestige;
    t.Add("EndX", &S::EndX)
        .Add("ScrollViewContent", &S::ScrollViewContent)
        .Add("ButtonOpen", &S::ButtonOpen)
        .Add("ButtonClose", &S::ButtonClose)
        .Add("SeperatorCash", &S::SeperatorCash)
        .Add("SeperatorSandCash", &S::SeperatorSandCash);
}

DV_REGISTER_COMPONENT(SideBarPrestige);

void SideBarPrestige::Awake() {
    // EndX is copied here, so changing it after Awake doesn't move the open place.
    slide_.Bind(*this, GetGameObject().GetComponent<RectTransform>(), EndX);
}

void SideBarPrestige::OnShow() {
    GameObject* content = ScrollViewContent.Get();
    if (!content) return;
    const size_t mines = DataManager::Instance().SavegameData().Mines.size();
    // Made on demand and kept: a later opening with more mines adds rows, one with fewer hides them.
    while (rows_.size() < mines) {
        GameObject* row = GetWorld().Instantiate("Prefabs/Map/SidebarPrestigeContent", content);
        if (!row) return;
        // Read before the row is added, so it is the index the row is about to get: with three
        // rows made, the next one opens mine 3. The listener keeps a copy, which stays right
        // because rows are never removed or reordered in rows_.
        const int order = static_cast<int>(rows_.size());
        if (auto* button = row->GetComponent<Button>())
            button->AddListener(this, [order] { DialogPrestige::Open(order); });
        rows_.emplace_back(row);
    }
    const int continents = DataManager::Instance().SavegameData().CurrentContinentUnlocked;
    // Each continent's rows in mine order, the next continent's line after them.
    int place = 0;
    // With five mines to a continent and seven saved, rows 0 to 4 take places 0 to 4, the line of
    // continent 1 takes 5, rows 5 and 6 take 6 and 7, and the line of continent 2 takes 8.
    for (int c = 0; c < CONTINENT_COUNT; ++c) {
        if (GameObject* line = Seperator(c)) {
            line->SetActive(c <= continents);
            line->SetSiblingIndex(place++);
        }
        for (size_t order = 0; order < rows_.size(); ++order) {
            GameObject* row = rows_[order].Get();
            if (!row || static_cast<int>(order) / MINES_PER_CONTINENT != c) continue;
            row->SetActive(order < mines);
            row->SetSiblingIndex(place++);
        }
    }
    WriteSeperators();
    slide_.Open();
    Update();
}

// Each line is named after the cash of the continent above it, not of the one it heads:
// SeperatorCash stands before continent 1. Continent 0 comes first and has none.
GameObject* SideBarPrestige::Seperator(int continent) const {
    switch (continent) {
    case 1: return SeperatorCash.Get();
    case 2: return SeperatorSandCash.Get();
    default: return nullptr;
    }
}

void SideBarPrestige::WriteSeperators() {
    for (int c = 1; c < CONTINENT_COUNT; ++c) {
        GameObject* line = Seperator(c);
        if (RichTextLabel* name = line ? LabelOf(*line, "Name") : nullptr)
            name->SetText(CashSprite(c) + " " + std::string(Text(DATA_TEXT::CONTINENT::LIST.at(static_cast<size_t>(c)))));
    }
}

void SideBarPrestige::OnLanguageChanged() {
    WriteSeperators();
    // Rewrites the rows only while the bar is open; a closed one gets its texts at the next
    // OnShow.
    Update();
}

void SideBarPrestige::OnHide() {
    slide_.Close();
}

// An order outside the saved mines throws at at(), so callers must keep within the list. A label
// that the row lacks is skipped and the others are still written.
void SideBarPrestige::WriteRow(GameObject& row, int mineOrder) {
    const MineSavegame& mine =
        DataManager::Instance().SavegameData().Mines.at(static_cast<size_t>(mineOrder));
    if (RichTextLabel* icon = LabelOf(row, "MineIcon"))
        icon->SetText(ResourceSprite(mine.ContinentIndex, mine.MineIndex));
    if (RichTextLabel* income = LabelOf(row, "IncomeText"))
        income->SetText(NumberFormatter::MinifyIncomeFactor(GetMineFactor(mineOrder, -1)) + "x");
    if (RichTextLabel* type = LabelOf(row, "IdleCashTypeText"))
        type->SetText(FormatText(DATA_TEXT::PRESTIGE::IDLE_CASH_TYPE,
                                 Text(DATA_TEXT::CASH::LIST.at(static_cast<size_t>(mine.ContinentIndex)))));
    if (RichTextLabel* idle = LabelOf(row, "IdleCashText"))
        idle->SetText(CashSprite(mine.ContinentIndex) + " " + NumberFormatter::MinifyFormat(mine.IdleCash) +
                      std::string(Text(DATA_TEXT::MINES::IDLE_PER_SECOND)));
    // Zero is written as an empty text, which also clears a count the row showed before.
    if (RichTextLabel* count = LabelOf(row, "PrestigeCount"))
        count->SetText(mine.PrestigeCount > 0 ? std::to_string(mine.PrestigeCount) : "");
}

void SideBarPrestige::Update() {
    if (!IsShow()) return;
    const size_t mines = DataManager::Instance().SavegameData().Mines.size();
    // Kept rows can outnumber the mines, and WriteRow would throw for those.
    for (size_t i = 0; i < rows_.size() && i < mines; ++i)
        if (GameObject* row = rows_[i].Get()) WriteRow(*row, static_cast<int>(i));
}

}  // namespace dv
