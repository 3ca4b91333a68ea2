// Gallery sheets of the expeditions: the dialog with none running, one on
// its way with the road moving, one come home; the offer of every rarity;
// the boost dialog ready and waiting; and the information.
#include <vector>

#include "data/DataManager.h"
#include "data/names/DataResources.h"
#include "devtools/gallery/GalleryGame.h"
#include "engine/Gallery.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "progression/expeditions/BackgroundExpedition.h"
#include "progression/expeditions/DialogExpInfo.h"
#include "progression/expeditions/DialogExpeditionBoost.h"
#include "progression/expeditions/Expedition.h"
#include "progression/expeditions/ExpeditionComponent.h"
#include "progression/expeditions/ExpeditionController.h"
#include "progression/expeditions/ExpeditionDetail.h"
#include "progression/expeditions/ExpeditionRoll.h"

namespace dv {
namespace {

constexpr double kSettle = 0.6;
constexpr Ticks kMinute = 60 * kTicksPerSecond;

template <class T>
T* Show(GameObject& canvas, std::string_view templateName) {
    GalleryGame::Get();
    GameObject* object = canvas.GetWorld().Instantiate(DATA_RESOURCES::DialogTemplate(templateName), &canvas);
    T* dialog = object->GetComponent<T>();
    dialog->OnShow();
    return dialog;
}

// A rare expedition of four hours with an Epic chest, super cash and a boost, `ago` after its start.
ExpeditionSavegame Rare(Ticks ago) {
    ExpeditionSavegame e;
    e.Rarity = 1;
    e.ItemID = {53, kExpeditionSuperCashId, 16};
    e.Duration = 4 * 3600;
    e.StartTime = GalleryGame::Get().Now() - ago;
    return e;
}

void ExpeditionSheet(GameObject& canvas, ExpeditionState state) {
    auto* dialog = Show<Expedition>(canvas, "Expedition");
    const ExpeditionSavegame e = Rare(state == ExpeditionState::Completed ? 5 * 60 * kMinute : 95 * kMinute);
    dialog->ShowExpedition(state, state == ExpeditionState::Idle ? nullptr : &e);
    // The road mid-stride, where a few seconds of running put it.
    if (state == ExpeditionState::InProgress && dialog->BackgroundPicture)
        dialog->BackgroundPicture->ShowAt(15.5);
}

void OfferSheet(GameObject& canvas) {
    std::vector<ExpeditionSavegame> offer;
    const std::vector<std::vector<int>> rewards{
        {18, 10}, {kExpeditionSuperCashId, 14, 30}, {53, 19, 31}, {kExpeditionSuperCashId, 13, 20, 33}};
    const int durations[] = {9000, 20000, 40000, 80000};
    for (int rarity = 0; rarity < EXPEDITION_RARITY_COUNT; ++rarity) {
        ExpeditionSavegame e;
        e.Rarity = rarity;
        e.ItemID = rewards[static_cast<size_t>(rarity)];
        e.Duration = durations[rarity];
        offer.push_back(e);
    }
    GalleryGame::Get();
    SavegameData& save = DataManager::Instance().SavegameData();
    save.ExpeditionChooseList = offer;
    save.ExpeditionRefreshTime = 0;
    Show<ExpeditionDetail>(canvas, "ExpeditionDetail");
}

// `left` of the half hour between boosts still to wait.
void BoostSheet(GameObject& canvas, Ticks left) {
    GalleryGame& game = GalleryGame::Get();
    DataManager::Instance().SavegameData().ExpeditionLastBoostTime =
        left > 0 ? game.Now() - ExpeditionController::kBoostCooldown + left : 0;
    Show<DialogExpeditionBoost>(canvas, "DialogExpeditionBoost");
}

DV_GALLERY_SHEET(ExpeditionIdle, {"ExpeditionIdle",
                                  [](GameObject& c) { ExpeditionSheet(c, ExpeditionState::Idle); }, kSettle});
DV_GALLERY_SHEET(ExpeditionRunning,
                 {"ExpeditionRunning", [](GameObject& c) { ExpeditionSheet(c, ExpeditionState::InProgress); },
                  kSettle});
DV_GALLERY_SHEET(ExpeditionCompleted,
                 {"ExpeditionCompleted",
                  [](GameObject& c) { ExpeditionSheet(c, ExpeditionState::Completed); }, kSettle});
DV_GALLERY_SHEET(ExpeditionOffer, {"ExpeditionOffer", OfferSheet, kSettle});
DV_GALLERY_SHEET(ExpeditionBoost, {"ExpeditionBoost", [](GameObject& c) { BoostSheet(c, 0); }, kSettle});
DV_GALLERY_SHEET(ExpeditionBoostWaiting,
                 {"ExpeditionBoostWaiting",
                  [](GameObject& c) { BoostSheet(c, 17 * kMinute + 12 * kTicksPerSecond); }, kSettle});
DV_GALLERY_SHEET(ExpeditionInfo,
                 {"ExpeditionInfo", [](GameObject& c) { Show<DialogExpInfo>(c, "DialogExpInfo"); }, kSettle});

}  // namespace
}  // namespace dv
