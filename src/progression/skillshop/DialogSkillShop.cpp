/*
 * Builds the skill-point shop's offers and keeps them and the super cash balance current. The rows
 * are made on the first show, kept in items_ and refreshed on later shows and on every super cash
 * change. Each row handles its own price, lock state and purchase; this dialog only places the
 * rows and tells them when to update.
 */
#include "progression/skillshop/DialogSkillShop.h"

#include <string>

#include "data/DataManager.h"
#include "data/NumberFormatter.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "progression/skillshop/DialogSkillShopItem.h"
#include "shell/BackgroundDialog.h"
#include "shell/GameController.h"
#include "shell/IMineController.h"

namespace dv {
namespace {

// A section holds a row per continent, the single point on the left and the ten on the right.
constexpr float kCellWidth = 440;
constexpr float kCellHeight = 160;

}  // namespace

void DialogSkillShop::Describe(PropertyTable<DialogSkillShop>& t) {
    using D = DialogSkillShop;
    t.Add("ShopBuyCashContent", &D::ShopBuyCashContent)
        .Add("ShopBuySuperCashContent", &D::ShopBuySuperCashContent)
        .Add("ButtonOpenSuperShop", &D::ButtonOpenSuperShop)
        .Add("CurrentSuperCash", &D::CurrentSuperCash);
}

DV_REGISTER_COMPONENT(DialogSkillShop);

void DialogSkillShop::Awake() {
    BaseDialog::Awake();
    if (ButtonOpenSuperShop) ButtonOpenSuperShop->AddListener(this, [this] { OpenSuperShop(); });
    // The callback also runs while the dialog is hidden. Before the first show items_ is empty, so
    // only the balance is written.
    if (GameController* game = GetGameController())
        game->OnGlobalSuperCashChangeCallback.Add(this, [this] {
            OnSuperCashChange();
            UpdateData();
        });
}

void DialogSkillShop::OnShow() {
    BaseDialog::OnShow();
    // Set on each show, so a language changed since the last one is picked up.
    if (BackgroundDialog* background = Background())
        background->SetTitle(std::string(dv::Text(DATA_TEXT::DIALOG_SKILL_SHOP_TITLE)));
    // Rows are created only once; creating them on each show would stack duplicates in both
    // sections.
    if (items_.empty()) CreateSkillItems();
    OnSuperCashChange();
    UpdateData();
}

void DialogSkillShop::CreateSkillItems() {
    // The loop order is what Items() promises: pack size first, then continent, then super cash
    // before cash.
    for (bool tenPack : {false, true})
        for (int continent = 0; continent < CONTINENT_COUNT; ++continent) {
            CreateSkillShopItem(continent, tenPack, true);
            CreateSkillShopItem(continent, tenPack, false);
        }
}

void DialogSkillShop::CreateSkillShopItem(int continent, bool isBuyx10, bool buyWithSuperCash) {
    GameObject* section = buyWithSuperCash ? ShopBuySuperCashContent.Get() : ShopBuyCashContent.Get();
    if (!section) return;
    GameObject* made = GetWorld().Instantiate(DATA_RESOURCES::PREFAB::DIALOG_SKILL_SHOP_ITEM, section);
    auto* item = made ? made->GetComponent<DialogSkillShopItem>() : nullptr;
    if (!item) return;
    // Positions are offsets around the anchor. A single point sits at x = -220 and a ten pack at x
    // = 220; continent 0 is at y = 160, continent 1 at 0 and continent 2 at -160.
    if (auto* rect = made->GetComponent<RectTransform>())
        rect->SetAnchoredPosition(
            {(isBuyx10 ? 0.5f : -0.5f) * kCellWidth, (1.f - static_cast<float>(continent)) * kCellHeight});
    // Until Init runs, the row does not know which offer it stands for, so it comes before the row
    // joins items_.
    item->Init(continent, isBuyx10, buyWithSuperCash);
    items_.emplace_back(item);
}

void DialogSkillShop::UpdateData() {
    for (const auto& item : items_)
        if (item) item->UpdateData();
}

void DialogSkillShop::OnSuperCashChange() {
    if (CurrentSuperCash)
        CurrentSuperCash->SetText(std::string(DATA_RESOURCES::TEXT_SPRITE::SUPER_CASH) + " " +
                                  NumberFormatter::MinifyFormat(DataManager::Instance().SuperCash()));
}

void DialogSkillShop::OpenSuperShop() {
    // The mine scene is rebuilt on every mine change; the one loaded now is asked at the tap.
    GameController* game = GetGameController();
    IMineController* mine = game ? game->MineController() : nullptr;
    if (mine) mine->ShowSuperShop();
}

}  // namespace dv
