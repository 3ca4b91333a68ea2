/*
 * Draws one mine's spot on the world map from an id, a state and a price that the map controller
 * hands in; it decides nothing about buying or entering. Init has to come first, because the id
 * picks the pictures and also gives the continent and mine that the labels name. Show stores the
 * state and price, switches the parts on or off and ends in WriteLabels. Update repeats
 * WriteLabels for owned areas, so their idle cash keeps counting while the map is open.
 */
#include "progression/worldmap/AreaInMap.h"

#include <string>

#include "data/DataManager.h"
#include "data/MineName.h"
#include "data/NumberFormatter.h"
#include "data/TextFormat.h"
#include "data/Utils.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/OptionalActive.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/GameServices.h"

namespace dv {
namespace {

// Each mine's own picture (tools/worldmap/make.py): sharp once owned, blurred and
// washed out before, with a ring along its outline while selected.
std::string Picture(int id, std::string_view variant) {
    // Id 7 with "_blur" gives "Images/UI/Worldmap/Area/7_blur"; an empty variant names the sharp
    // picture.
    return "Images/UI/Worldmap/Area/" + std::to_string(id) + std::string(variant);
}

}  // namespace

void AreaInMap::Describe(PropertyTable<AreaInMap>& t) {
    using A = AreaInMap;
    t.Add("Picture", &A::Picture)
        .Add("AreaButton", &A::AreaButton)
        .Add("ImgLock", &A::ImgLock)
        .Add("FocusOutline", &A::FocusOutline)
        .Add("MineName", &A::MineName)
        .Add("LabelPrice", &A::LabelPrice)
        .Add("LabelUnknow", &A::LabelUnknow)
        .Add("ButtonEnter", &A::ButtonEnter);
}

DV_REGISTER_COMPONENT(AreaInMap);

void AreaInMap::Init(int id) {
    id_ = id;
    GetGameObject().SetName("Area" + std::to_string(id));
    // The dv:: is needed: inside the class, plain Picture means the image handle, not the function
    // above.
    if (FocusOutline)
        if (auto* ring = FocusOutline->GetComponent<Image>()) ring->SetSprite(dv::Picture(id, "_focus"));
    SetFocus(false);
    ShowEnter(false);
}

void AreaInMap::Show(AreaState state, bool reachable, double price) {
    state_ = state;
    price_ = price;
    GetGameObject().SetActive(reachable);
    if (Picture) {
        Picture->SetSprite(dv::Picture(id_, state == AreaState::Owned ? "" : "_blur"));
        Picture->SetColor(state == AreaState::Undiscovered ? kHiddenTint : Color{1, 1, 1, 1});
    }
    SetActive(ImgLock.Get(), state == AreaState::ForSale);
    SetActive(LabelPrice, state == AreaState::ForSale);
    SetActive(LabelUnknow, state == AreaState::Undiscovered);
    SetActive(MineName, state != AreaState::Undiscovered);
    // An owned area keeps its enter button as it was, so a redraw doesn't take it away from the
    // selected mine.
    if (state != AreaState::Owned) ShowEnter(false);
    WriteLabels();
}

void AreaInMap::WriteLabels() {
    const std::string name = dv::MineName(ContinentId(), MineId());
    if (LabelUnknow) LabelUnknow->SetTextKey(DATA_TEXT::WORLD_MAP::UNKNOWN);
    if (LabelPrice && state_ == AreaState::ForSale)
        LabelPrice->SetText(FormatText(DATA_TEXT::WORLD_MAP::PRICE, CashSprite(ContinentId()),
                                       NumberFormatter::MinifyFormat(price_)));
    if (!MineName) return;
    if (state_ == AreaState::ForSale) {
        MineName->SetText(name);
        return;
    }
    if (state_ != AreaState::Owned) return;
    const SavegameData& save = DataManager::Instance().SavegameData();
    std::string text = ResourceSprite(ContinentId(), MineId());
    const auto order = static_cast<size_t>(id_);
    // The mine being played gets no idle line. The size check keeps an area drawn as owned from
    // reading past the saved mines.
    if (id_ != save.CurrentMine && order < save.Mines.size()) {
        const double idle = save.Mines[order].CurrentIdleCash(GameServices::Current().clock.NowTicks(),
                                                              save.IAPHavePurchaseIncomeX2);
        // With idle cash the label has three lines, icon, cash and name; at zero the middle one is
        // left out.
        if (idle > 0) text += "\n" + CashSprite(ContinentId()) + " " + NumberFormatter::MinifyFormat(idle);
    }
    MineName->SetText(text + "\n" + name);
}

void AreaInMap::SetFocus(bool focused) {
    SetActive(FocusOutline.Get(), focused);
}

void AreaInMap::ShowEnter(bool shown) {
    if (ButtonEnter) ButtonEnter->GetGameObject().SetActive(shown);
}

void AreaInMap::Update() {
    if (state_ == AreaState::Owned) WriteLabels();
    // Only the colour follows the player's cash each frame; the price text changes through Show or
    // a new language.
    if (LabelPrice && state_ == AreaState::ForSale)
        LabelPrice->SetColor(Utils::ColorEnable(CheckEnoughCash(price_, ContinentId())));
}

void AreaInMap::OnLanguageChanged() {
    WriteLabels();
}

}  // namespace dv
