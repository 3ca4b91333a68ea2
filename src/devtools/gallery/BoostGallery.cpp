// Gallery sheets of the boost panel, the advert boost dialog and the overview, with boosts of every kind
// running, for review without playing to them.
#include <memory>

#include "data/DataManager.h"
#include "data/names/DataResources.h"
#include "devtools/gallery/GalleryGame.h"
#include "engine/Gallery.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "mine/boosts/DialogBoostOverview.h"
#include "mine/boosts/Dialogx2AdBoost.h"
#include "mine/boosts/MineBoostController.h"

namespace dv {
namespace {

constexpr Ticks kMinute = 60 * kTicksPerSecond;
constexpr Ticks kHour = 60 * kMinute;

// Hands the factors straight to the panel's controller, so one sheet can show several panels with
// different boosts. Only the height varies; PanelSheet stacks them 250 apart, at 851, 601 and 351.
void PanelAt(GameObject& canvas, float y, const BoostFactors& boosts) {
    GameObject* object = canvas.GetWorld().Instantiate(DATA_RESOURCES::PREFAB::BOOST_PANEL, &canvas);
    if (auto* rect = object->GetComponent<RectTransform>()) rect->SetAnchoredPosition({40, y});
    object->GetComponent<MineBoostController>()->ShowBoosts(boosts);
}

void PanelSheet(GameObject& canvas) {
    GalleryGame::Get();
    BoostFactors itemsAndAdvert;
    itemsAndAdvert.item = 6;
    itemsAndAdvert.ad = 2;
    itemsAndAdvert.itemRemain = 50 * kMinute;
    itemsAndAdvert.adRemain = 3 * kHour + 59 * kMinute;
    PanelAt(canvas, 851, itemsAndAdvert);

    // Sets no remaining time at all, only the factor, to show the panel without any countdown
    // value given.
    BoostFactors doublingOnly;
    doublingOnly.iap = 2;
    PanelAt(canvas, 601, doublingOnly);

    // The wide case: a four-digit factor, and times on either side of a full day, 23 h 5 min and
    // 31 h (one day and 7 h).
    BoostFactors large;
    large.item = 1170;
    large.ad = 2;
    large.iap = 2;
    large.itemRemain = 23 * kHour + 5 * kMinute;
    large.adRemain = 31 * kHour;
    PanelAt(canvas, 351, large);
}

// Turns a remaining time into the absolute end time the save holds: 20 h 12 min is added to the
// game's current time. Zero is stored as 0, not as "ends now". Both dialog sheets write this field
// before the dialog is created, so neither inherits the other's boost.
void AdBoostSheet(GameObject& canvas, Ticks remain) {
    GalleryGame& g = GalleryGame::Get();
    DataManager::Instance().SavegameData().Mines[0].MineBoostx2EndTime = remain > 0 ? g.Now() + remain : 0;
    GameObject* object =
        canvas.GetWorld().Instantiate(DATA_RESOURCES::DialogTemplate("Dialogx2AdBoost"), &canvas);
    object->GetComponent<Dialogx2AdBoost>()->OnShow();
}

// The items and the totals are separate arguments that nothing here reconciles, so a caller has to
// keep them consistent. ShowColumns follows OnShow, so that the sheet's own columns are the last
// ones set.
void OverviewSheet(GameObject& canvas, const std::vector<BoostController::ItemRemain>& items,
                   const BoostFactors& boosts) {
    GalleryGame::Get();
    GameObject* object =
        canvas.GetWorld().Instantiate(DATA_RESOURCES::DialogTemplate("DialogBoostOverview"), &canvas);
    auto* dialog = object->GetComponent<DialogBoostOverview>();
    dialog->OnShow();
    dialog->ShowColumns(BuildBoostOverview(items, boosts));
}

constexpr double kSettle = 0.6;

DV_GALLERY_SHEET(BoostPanel, {"BoostPanel", PanelSheet, kSettle});
DV_GALLERY_SHEET(BoostAdDialog, {"BoostAdDialog",
                                 [](GameObject& c) { AdBoostSheet(c, 20 * kHour + 12 * kMinute); }, kSettle});
DV_GALLERY_SHEET(BoostAdDialogNone,
                 {"BoostAdDialogNone", [](GameObject& c) { AdBoostSheet(c, 0); }, kSettle});
DV_GALLERY_SHEET(BoostOverview, {"BoostOverview",
                                 [](GameObject& c) {
                                     BoostFactors f;
                                     f.item = 6;
                                     f.ad = 2;
                                     f.iap = 2;
                                     f.itemRemain = 50 * kMinute;
                                     f.adRemain = 3 * kHour + 59 * kMinute;
                                     // The list agrees with the totals above: the factors 2 and 4
                                     // add up to the item factor 6, and the shorter of the two
                                     // times, 50 minutes, is the itemRemain.
                                     OverviewSheet(c, {{2, 50 * kMinute}, {4, 2 * kHour}}, f);
                                 },
                                 kSettle});
DV_GALLERY_SHEET(BoostOverviewDoubling, {"BoostOverviewDoubling",
                                         [](GameObject& c) {
                                             BoostFactors f;
                                             f.iap = 2;
                                             // With an empty item list, the doubling is the only
                                             // boost passed to the overview.
                                             OverviewSheet(c, {}, f);
                                         },
                                         kSettle});

}  // namespace
}  // namespace dv
