// Gallery sheets of the research laboratory (each continent's tree locked, partly bought, with a
// node's panel open and zoomed), its reset question, and the skill-point shop with rows at "MAX".
#include <string>

#include "data/DataManager.h"
#include "data/DataTables.h"
#include "devtools/fakes/MemoryPreferenceStore.h"
#include "engine/Gallery.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "progression/lab/DialogResetSkill.h"
#include "progression/lab/LabViewport.h"
#include "progression/lab/ResearchLaboratory.h"
#include "progression/skillshop/DialogSkillShop.h"

namespace dv {
namespace {

constexpr double kSettle = 1.0;

// The gallery runs no boot: the dialogs read the saved game, set here as each sheet needs it.
SavegameData& Save() {
    static MemoryPreferenceStore store;
    if (!DataManager::Exists())
        DataManager::Create(store, DataTables::Load(Resources::Root()), [] { return int64_t{0}; });
    return DataManager::Instance().SavegameData();
}

template <class T>
T* Build(GameObject& canvas, std::string_view templateName) {
    GameObject* object =
        canvas.GetWorld().Instantiate("Prefabs/Dialog/" + std::string(templateName), &canvas);
    auto* dialog = object->GetComponent<T>();
    dialog->OnShow();
    return dialog;
}

// Every continent owned and the laboratory open, with some of `continent`'s tree bought: its root,
// the first income branch a few levels up and the manager branch begun.
void PartlyBought(int continent) {
    SavegameData& save = Save();
    save = {};
    save.UnlockedLaboratory = true;
    save.CurrentContinentUnlocked = 2;
    const int base = continent * 100;
    for (auto [id, level] :
         {std::pair{0, 1}, {1, 5}, {2, 3}, {3, 1}, {7, 2}, {10, 1}, {14, 3}, {15, 1}, {17, 1}})
        save.SkillSaveGame.Set(base + id, level);
    for (ContinentType c : CONTINENTS) save.Continents[c].SkillPoint = 6;
    save.Continents[ContinentType::Grass].Cash = 5e18;
}

ResearchLaboratory* Laboratory(GameObject& canvas, int continent) {
    auto* lab = Build<ResearchLaboratory>(canvas, "ResearchLaboratory");
    lab->ShowPath(continent);
    return lab;
}

void TreeSheets(int continent, const std::string& name) {
    // Every continent owned, the laboratory not yet bought: the tree under the lock.
    Gallery::Global().Add({"Laboratory" + name + "Locked",
                           [continent](GameObject& c) {
                               Save() = {};
                               Save().CurrentContinentUnlocked = 2;
                               Save().Continents[ContinentType::Grass].Cash = 1e18;
                               Laboratory(c, continent);
                           },
                           kSettle});
    Gallery::Global().Add({"Laboratory" + name,
                           [continent](GameObject& c) {
                               PartlyBought(continent);
                               Laboratory(c, continent);
                           },
                           kSettle});
    Gallery::Global().Add({"Laboratory" + name + "Panel",
                           [continent](GameObject& c) {
                               PartlyBought(continent);
                               Laboratory(c, continent)->ShowDetail(continent * 100 + 2);
                           },
                           kSettle});
    Gallery::Global().Add({"Laboratory" + name + "Zoomed",
                           [continent](GameObject& c) {
                               PartlyBought(continent);
                               Laboratory(c, continent)->Map->DoubleTap();
                           },
                           kSettle});
}

[[maybe_unused]] const bool kTrees = [] {
    TreeSheets(0, "Grass");
    TreeSheets(1, "Sand");
    TreeSheets(2, "Sakura");
    return true;
}();

DV_GALLERY_SHEET(LaboratoryManagerPanel, {"LaboratoryManagerPanel",
                                          [](GameObject& c) {
                                              PartlyBought(0);
                                              Save().Continents[ContinentType::Grass].SkillPoint = 0;
                                              Laboratory(c, 0)->ShowDetail(15);
                                          },
                                          kSettle});

DV_GALLERY_SHEET(LaboratoryReset, {"LaboratoryReset",
                                   [](GameObject& c) {
                                       PartlyBought(0);
                                       Save().SuperCash = 1250;
                                       Build<DialogResetSkill>(c, "DialogResetSkill");
                                   },
                                   kSettle});

// Grass near its maximum (the ten-pack at "MAX", the single point still on sale), Sand owned, Sakura
// locked; cash for a few points.
DV_GALLERY_SHEET(SkillShop, {"SkillShop",
                             [](GameObject& c) {
                                 SavegameData& save = Save();
                                 save = {};
                                 save.CurrentContinentUnlocked = 1;
                                 save.SuperCash = 2500;
                                 const int max = DataManager::Instance().MaxSkillPointByContinent(0);
                                 save.Continents[ContinentType::Grass].SkillPointNetworth = max - 5;
                                 save.Continents[ContinentType::Grass].SkillPointBuyCash = 12;
                                 save.Continents[ContinentType::Grass].Cash = 1e19;
                                 save.Continents[ContinentType::Sand].Cash = 3e16;
                                 Build<DialogSkillShop>(c, "DialogSkillShop");
                             },
                             kSettle});

}  // namespace
}  // namespace dv
