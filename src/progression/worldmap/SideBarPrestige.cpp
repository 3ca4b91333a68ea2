#include "progression/worldmap/SideBarPrestige.h"

#include <string>

#include "data/DataManager.h"
#include "data/NumberFormatter.h"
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
        .Add("ButtonClose", &S::ButtonClose);
}

DV_REGISTER_COMPONENT(SideBarPrestige);

void SideBarPrestige::Awake() {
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
        const int order = static_cast<int>(rows_.size());
        if (auto* button = row->GetComponent<Button>())
            button->AddListener(this, [order] { DialogPrestige::Open(order); });
        rows_.emplace_back(row);
    }
    for (size_t i = 0; i < rows_.size(); ++i)
        if (GameObject* row = rows_[i].Get()) row->SetActive(i < mines);
    slide_.Open();
    Update();
}

void SideBarPrestige::OnHide() {
    slide_.Close();
}

void SideBarPrestige::WriteRow(GameObject& row, int mineOrder) const {
    const MineSavegame& mine =
        DataManager::Instance().SavegameData().Mines.at(static_cast<size_t>(mineOrder));
    if (RichTextLabel* icon = LabelOf(row, "MineIcon"))
        icon->SetText(ResourceSprite(mine.ContinentIndex, mine.MineIndex));
    if (RichTextLabel* income = LabelOf(row, "IncomeText"))
        income->SetText(NumberFormatter::MinifyIncomeFactor(GetMineFactor(mineOrder, -1)) + "x");
    if (RichTextLabel* idle = LabelOf(row, "IdleCashText"))
        idle->SetText(CashSprite(mine.ContinentIndex) + " " + NumberFormatter::MinifyFormat(mine.IdleCash) +
                      std::string(Text(DATA_TEXT::MINES::IDLE_PER_SECOND)));
    if (RichTextLabel* count = LabelOf(row, "PrestigeCount"))
        count->SetText(mine.PrestigeCount > 0 ? std::to_string(mine.PrestigeCount) : "");
}

void SideBarPrestige::Update() {
    if (!IsShow()) return;
    const size_t mines = DataManager::Instance().SavegameData().Mines.size();
    for (size_t i = 0; i < rows_.size() && i < mines; ++i)
        if (GameObject* row = rows_[i].Get()) WriteRow(*row, static_cast<int>(i));
}

}  // namespace dv
