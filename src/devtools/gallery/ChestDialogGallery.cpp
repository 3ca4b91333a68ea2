// Gallery sheets of the chest dialog: the row of chests held, a chest
// mid-opening, and the cards of an opened chest where they land (new cards,
// cards that rose a level, and a card already at its maximum); the chest shop
// and its confirmation for each kind of chest.
#include "data/DataManager.h"
#include "data/DataTables.h"
#include "devtools/fakes/MemoryPreferenceStore.h"
#include "engine/Gallery.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "progression/chests/DialogChestConfirm.h"
#include "progression/chests/DialogChestShop.h"
#include "progression/chests/OpenChest.h"

namespace dv {
namespace {

constexpr double kSettle = 1.0;

// Creates the data manager only if no other sheet has done so; otherwise the existing one is used
// with its own store and clock. The store is static so that it outlives this call, and the clock
// handed over stands still at 0.
void EnsureData() {
    static MemoryPreferenceStore store;
    if (!DataManager::Exists())
        DataManager::Create(store, DataTables::Load(Resources::Root()), [] { return int64_t{0}; });
}

// Leaves OnShow to the caller, because its arguments differ: the shop takes none, the confirmation
// takes a chest type. T has to be a component of the prefab's root object.
template <class T>
T* Dialog(GameObject& canvas, const std::string& name) {
    EnsureData();
    return canvas.GetWorld().Instantiate("Prefabs/Dialog/" + name, &canvas)->GetComponent<T>();
}

// Fills the saved game before the dialog is created and shown, and overwrites chests and cards on
// each call, so the sheets built on it do not depend on which ran earlier.
OpenChest* Build(GameObject& canvas) {
    EnsureData();
    SavegameData& save = DataManager::Instance().SavegameData();
    save.ChestSavegames = {};
    // Index 2 gets no entry after the reset, so the row is also seen with a kind that was not
    // filled in.
    save.ChestSavegames.Set(0, 3);
    save.ChestSavegames.Set(1, 1);
    save.ChestSavegames.Set(3, 2);
    const DataTables& tables = DataManager::Instance().Tables();
    // Other sheets may have replaced the saved game: every card gets its record here.
    for (const auto& row : tables.CollectiblesEntity.Params) {
        const int id = row.CollectibleID;
        // Values derived from the id vary between cards but repeat on each run: card 7 gets level
        // 3, card 8 level 0, and card 20, like every multiple of ten, its maximum level.
        save.CollectibleSavegames.Set(id, {id, id % 10 == 0 ? row.MaxLevel : id % 4, id % 3});
    }
    GameObject* object = canvas.GetWorld().Instantiate("Prefabs/Dialog/OpenChest", &canvas);
    auto* dialog = object->GetComponent<OpenChest>();
    dialog->OnShow();
    return dialog;
}

// A Legendary chest's worth of cards: every rarity, some new, some risen, one maxed.
std::vector<ChestController::OpenedCard> Cards() {
    // Card 0 is the maxed one: it is the only id here divisible by ten, which is the rule Build
    // uses to hand out maximum levels. Changing either the ids or that rule can lose the case.
    return {{9, 3, true},   {19, 1, false}, {7, 14, true},  {28, 2, false}, {4, 12, true},
            {15, 9, false}, {26, 31, true}, {0, 40, false}, {11, 25, true}, {22, 18, false},
            {13, 60, true}, {5, 10, false}, {17, 1, true},  {23, 24, true}};
}

DV_GALLERY_SHEET(ChestRow, {"ChestRow", [](GameObject& c) { Build(c); }, kSettle});
DV_GALLERY_SHEET(ChestRowLegendary,
                 {"ChestRowLegendary",
                  [](GameObject& c) { Build(c)->GotoChestType(ChestType::Legendary, false); }, kSettle});
DV_GALLERY_SHEET(ChestShaking, {"ChestShaking",
                                [](GameObject& c) {
                                    OpenChest* dialog = Build(c);
                                    dialog->GotoChestType(ChestType::Rare, false);
                                    // Starts the opening and leaves it to run; the time below is
                                    // shorter than kSettle so that the chest is caught in the
                                    // middle of it.
                                    dialog->PlayOpening(Cards());
                                },
                                0.8});
DV_GALLERY_SHEET(ChestCards, {"ChestCards",
                              [](GameObject& c) {
                                  OpenChest* dialog = Build(c);
                                  dialog->GotoChestType(ChestType::Legendary, false);
                                  dialog->PlayOpening(Cards());
                                  // Steps through the states by hand instead of waiting for the
                                  // animation, so the cards are seen where they land. PlayOpening
                                  // comes first because it supplies the cards.
                                  dialog->ChangeChestState(OpenChestState::ShowingCards);
                                  dialog->ChangeChestState(OpenChestState::EndAnimation);
                              },
                              kSettle});

DV_GALLERY_SHEET(ChestShop, {"ChestShop",
                             [](GameObject& c) {
                                 DataManager::Instance().SetSuperCash(1250);
                                 Dialog<DialogChestShop>(c, "DialogChestShop")->OnShow();
                             },
                             kSettle});
// The confirmation sheets go through Dialog and not Build, so chest counts and card records stay
// as the current saved game has them; only the chest type passed to OnShow differs between them.
DV_GALLERY_SHEET(ChestConfirmNormal,
                 {"ChestConfirmNormal",
                  [](GameObject& c) {
                      Dialog<DialogChestConfirm>(c, "DialogChestConfirm")->OnShow(ChestType::Normal);
                  },
                  kSettle});
DV_GALLERY_SHEET(ChestConfirmEpic,
                 {"ChestConfirmEpic",
                  [](GameObject& c) {
                      Dialog<DialogChestConfirm>(c, "DialogChestConfirm")->OnShow(ChestType::Epic);
                  },
                  kSettle});
DV_GALLERY_SHEET(ChestConfirmLegendary,
                 {"ChestConfirmLegendary",
                  [](GameObject& c) {
                      Dialog<DialogChestConfirm>(c, "DialogChestConfirm")->OnShow(ChestType::Legendary);
                  },
                  kSettle});

}  // namespace
}  // namespace dv
