/*
 * Lists the saved mines with their idle cash and, through two advert buttons per continent, pays
 * out or boosts a whole continent at once. OnShow adds missing rows, puts rows and footers in
 * order and opens the slide; while the bar is open, Update rewrites the texts from the save. A
 * row's index in rows_ is its mine's index in save.Mines, and both the order and the texts rely on
 * that match. Collecting and boosting each change the mines, store the save, log an event and
 * rewrite the rows.
 */
#include "progression/worldmap/SideBarCollect.h"

#include <string>

#include "data/DataManager.h"
#include "data/ItemType.h"
#include "data/NumberFormatter.h"
#include "data/names/AdPlacement.h"
#include "data/names/DataText.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/OptionalActive.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "model/IdleCollect.h"
#include "progression/SkillController.h"
#include "services/AnalyticController.h"
#include "services/GameServices.h"
#include "shell/AdButtonController.h"
#include "shell/GameController.h"

namespace dv {
namespace {

// Read by continent index, here and in kBoostEvents, so the names must stay in continent order: 1
// logs the sand event.
constexpr std::array<std::string_view, CONTINENT_COUNT> kCollectEvents{
    "collect_grass_continent", "collect_sand_continent", "collect_sakura_continent"};
constexpr std::array<std::string_view, CONTINENT_COUNT> kBoostEvents{
    "boost_grass_continent", "boost_sand_continent", "boost_sakura_continent"};

Ticks Now() {
    return GameServices::Current().clock.NowTicks();
}

// A missing parent, child or label all end in null, so a caller needs just one check.
RichTextLabel* LabelOf(GameObject* parent, std::string_view name) {
    GameObject* child = parent ? parent->FindChild(name) : nullptr;
    return child ? child->GetComponent<RichTextLabel>() : nullptr;
}

AdButtonController* AdButtonOf(GameObject* footer, std::string_view name) {
    GameObject* child = footer ? footer->FindChild(name) : nullptr;
    return child ? child->GetComponent<AdButtonController>() : nullptr;
}

// Without a laboratory (a gallery sheet), the factors of no research.
const SkillController& Laboratory() {
    // Static, because the function returns a reference that must outlive the call.
    static const SkillController none;
    GameController* game = BaseController::GetGameController();
    return game && game->SkillController ? *game->SkillController : none;
}

void LogAdvert(std::string_view type) {
    GameController* game = BaseController::GetGameController();
    if (game && game->AnalyticController) game->AnalyticController->LogEvent("watch_ad", "type", type);
}

}  // namespace

void SideBarCollect::Describe(PropertyTable<SideBarCollect>& t) {
    using S = SideBarCollect;
    t.Add("EndX", &S::EndX)
        .Add("ScrollViewContent", &S::ScrollViewContent)
        .Add("ButtonOpen", &S::ButtonOpen)
        .Add("ButtonClose", &S::ButtonClose)
        .Add("FooterCash", &S::FooterCash)
        .Add("FooterSandCash", &S::FooterSandCash)
        .Add("FooterSakuraCash", &S::FooterSakuraCash);
}

DV_REGISTER_COMPONENT(SideBarCollect);

void SideBarCollect::Awake() {
    // Bind takes the bar's present x as its resting place, so it has to run before any slide has
    // moved the bar.
    slide_.Bind(*this, GetGameObject().GetComponent<RectTransform>(), EndX);
    for (int c = 0; c < CONTINENT_COUNT; ++c) {
        if (AdButtonController* collect = CollectButton(c)) {
            collect->AdID = std::string(AD_PLACEMENT::ActivePromoteGainDouble);
            // The loop's c is copied into each callback, so every button keeps its own continent
            // after the loop has ended.
            collect->OnClickCallback = [this, c] { OnClickCollectContinent(c); };
        }
        if (AdButtonController* boost = BoostButton(c)) {
            boost->AdID = std::string(AD_PLACEMENT::ActivePromoteGainDouble);
            boost->OnClickCallback = [this, c] { Boostx2Continent(c); };
        }
    }
}

GameObject* SideBarCollect::Footer(int continent) const {
    const std::array<GameObject*, CONTINENT_COUNT> footers{FooterCash.Get(), FooterSandCash.Get(),
                                                           FooterSakuraCash.Get()};
    // at() throws for an index that is no continent, instead of reading past the array.
    return footers.at(static_cast<size_t>(continent));
}

AdButtonController* SideBarCollect::CollectButton(int continent) const {
    return AdButtonOf(Footer(continent), "ButtonCollect");
}

AdButtonController* SideBarCollect::BoostButton(int continent) const {
    return AdButtonOf(Footer(continent), "ButtonBoost");
}

void SideBarCollect::OnShow() {
    GameObject* content = ScrollViewContent.Get();
    if (!content) return;
    const SavegameData& save = DataManager::Instance().SavegameData();
    // CurrentContinentUnlocked is the highest owned index: at 1 the footers of continents 0 and 1
    // show and that of 2 is hidden.
    for (int c = 0; c < CONTINENT_COUNT; ++c) SetActive(Footer(c), save.CurrentContinentUnlocked >= c);
    const size_t mines = save.Mines.size();
    // Made on demand and kept: a later opening with more mines adds rows, one with fewer hides them.
    while (rows_.size() < mines) {
        GameObject* row = GetWorld().Instantiate("Prefabs/Map/SidebarCollectContent", content);
        // Returning here skips the slide, so a bar whose rows can't be made doesn't open.
        if (!row) return;
        rows_.emplace_back(row);
    }
    // Each continent's rows stand just above its footer, in mine order.
    size_t place = 0;
    // With five mines to a continent and seven saved, rows 0 to 4 take places 0 to 4 and the first
    // footer 5, rows 5 and 6 take 6 and 7, and the other two footers 8 and 9. Hidden rows and
    // footers are given places too, so the order holds once they are shown.
    for (int c = 0; c < CONTINENT_COUNT; ++c) {
        for (size_t order = 0; order < rows_.size(); ++order) {
            GameObject* row = rows_[order].Get();
            if (!row || static_cast<int>(order) / MINES_PER_CONTINENT != c) continue;
            row->SetActive(order < mines);
            row->SetSiblingIndex(place++);
            // The footer closes a continent; a row before it needs no line of its own.
            const bool lastOfContinent = order + 1 == mines || (order + 1) % MINES_PER_CONTINENT == 0;
            // With seven mines and five to a continent, the rows of orders 4 and 6 lose their
            // line: one ends a full continent, the other the list.
            SetActive(row->FindChild("Seperator"), !lastOfContinent);
            if (RichTextLabel* icon = LabelOf(row, "MainText"))
                icon->SetText(ResourceSprite(c, static_cast<int>(order) % MINES_PER_CONTINENT));
        }
        if (GameObject* footer = Footer(c)) footer->SetSiblingIndex(place++);
    }
    WriteCaptions();
    // Open sets the flag that Update checks, so it must come before the call below; the rows then
    // hold current figures as the slide starts.
    slide_.Open();
    Update();
}

void SideBarCollect::OnHide() {
    slide_.Close();
}

// The buttons are given callbacks that return a string finished here, not one built afresh, so a
// new factor or language shows only once this has run again. OnShow and OnLanguageChanged both do
// that.
void SideBarCollect::WriteCaptions() {
    const SkillController& lab = Laboratory();
    const std::string collect = std::string(Text(DATA_TEXT::WORLD_MAP::COLLECT_AD)) +
                                NumberFormatter::MinifyIncomeFactor(lab.AdCurrentx2IdleCashFactor());
    const std::string boost = std::string(Text(DATA_TEXT::WORLD_MAP::BOOST_ALL_AD)) +
                              NumberFormatter::MinifyIncomeFactor(lab.AdCurrentx2BoostFactor());
    for (int c = 0; c < CONTINENT_COUNT; ++c) {
        if (AdButtonController* button = CollectButton(c)) button->SetCaption([collect] { return collect; });
        if (AdButtonController* button = BoostButton(c)) button->SetCaption([boost] { return boost; });
    }
}

void SideBarCollect::OnLanguageChanged() {
    WriteCaptions();
    WriteRows();
}

void SideBarCollect::WriteRows() {
    const SavegameData& save = DataManager::Instance().SavegameData();
    // One time serves the totals and the rows, so a footer and the lines above it are worked out
    // for the same moment.
    const Ticks now = Now();
    totals_ = IdleCollectTotals(save.Mines, save.CurrentMine, now, save.IAPHavePurchaseIncomeX2);
    // Rows outnumber the mines when kept from a longer list, and fall short when one couldn't be
    // made, so the loop stops at the shorter of the two.
    for (size_t order = 0; order < rows_.size() && order < save.Mines.size(); ++order) {
        GameObject* row = rows_[order].Get();
        if (!row) continue;
        const MineSavegame& mine = save.Mines[order];
        // The mine on screen shows a caption in place of an amount, and no plus sign, since the
        // footer's total leaves it out.
        const bool current = static_cast<int>(order) == save.CurrentMine;
        SetActive(row->FindChild("PlusText"), !current);
        if (RichTextLabel* coin = LabelOf(row, "CoinText"))
            coin->SetText(current ? std::string(Text(DATA_TEXT::WORLD_MAP::CURRENT_MINE))
                                  : CashSprite(mine.ContinentIndex) + " " +
                                        NumberFormatter::MinifyFormat(
                                            mine.CurrentIdleCash(now, save.IAPHavePurchaseIncomeX2)));
        // The boost is saved as an end time, not a duration. What remains is the difference to
        // now, turned from ticks into seconds.
        if (RichTextLabel* boost = LabelOf(row, "BoostText"))
            boost->SetText(now < mine.MineBoostx2EndTime
                               ? std::string(Text(DATA_TEXT::WORLD_MAP::BOOSTED)) +
                                     NumberFormatter::FormatTimeString(
                                         (mine.MineBoostx2EndTime - now) / kTicksPerSecond, false)
                               : std::string(Text(DATA_TEXT::WORLD_MAP::NOT_BOOSTED)));
    }
    for (int c = 0; c < CONTINENT_COUNT; ++c) {
        const double total = totals_[static_cast<size_t>(c)];
        RichTextLabel* text = LabelOf(Footer(c), "Total");
        if (!text) continue;
        // A total of zero hides its label; the text is still written, so it is up to date when the
        // label comes back.
        SetActive(&text->GetGameObject(), total > 0);
        text->SetText(std::string(Text(DATA_TEXT::WORLD_MAP::TOTAL_PREFIX)) + CashSprite(c) + " " +
                      NumberFormatter::MinifyFormat(total));
    }
}

void SideBarCollect::Update() {
    if (IsShow()) WriteRows();
}

// The sum has to be taken before the loop, which resets the very values it is made from. Sum and
// reset share one `now`, so no idle time is lost or paid twice between them.
void SideBarCollect::OnClickCollectContinent(int continent) {
    // Checked before the index is used on the totals and the event names.
    if (!IsContinent(continent)) return;
    DataManager& data = DataManager::Instance();
    SavegameData& save = data.SavegameData();
    const Ticks now = Now();
    // Summed now rather than taken from the last frame: the advert may have run for many frames.
    const double total = IdleCollectTotals(save.Mines, save.CurrentMine, now,
                                           save.IAPHavePurchaseIncomeX2)[static_cast<size_t>(continent)];
    for (size_t order = 0; order < save.Mines.size(); ++order) {
        MineSavegame& mine = save.Mines[order];
        // The reset must cover the same mines as the sum. The mine on screen isn't paid here, so
        // its bonus and visit time stay as they are.
        if (static_cast<int>(order) == save.CurrentMine || mine.ContinentIndex != continent) continue;
        mine.IdleBonusCashGain = 0;
        mine.MineLastTimeVisit = now;
    }
    // A total of 1000 with a factor of 2 pays 2000. The factor comes in only here, so the footer
    // shows the 1000.
    const double amount = total * Laboratory().AdCurrentx2IdleCashFactor();
    log::Info("worldmap: collecting {} of continent {}", amount, continent);
    // With nothing waiting no cash is added, but the save, the event and the effect below still
    // follow, with an amount of 0.
    if (amount > 0) AddCash(amount, continent);
    // The mines' new start and the cash they paid are saved together.
    data.Savegame();
    LogAdvert(kCollectEvents[static_cast<size_t>(continent)]);
    // The cash is already added above; this row only tells the effect what to show.
    ItemRow shown;
    shown.ItemType = static_cast<int>(ItemType::AddCashAmount);
    shown.InstantCashAmount = amount;
    CreateReceiveEffect(std::string(Text(DATA_TEXT::WORLD_MAP::COLLECT_TITLE)), shown, continent, {});
    WriteRows();
}

void SideBarCollect::Boostx2Continent(int continent) {
    GameController* game = GetGameController();
    // MineAdBoostx2 is a callable that can be unset, so it is tested before the loop calls it.
    if (!game || !game->MineAdBoostx2 || !IsContinent(continent)) return;
    const auto& mines = DataManager::Instance().SavegameData().Mines;
    for (size_t order = 0; order < mines.size(); ++order)
        if (mines[order].ContinentIndex == continent) game->MineAdBoostx2(static_cast<int>(order));
    // One save after the loop covers all the mines boosted in it.
    DataManager::Instance().Savegame();
    LogAdvert(kBoostEvents[static_cast<size_t>(continent)]);
    WriteRows();
}

}  // namespace dv
