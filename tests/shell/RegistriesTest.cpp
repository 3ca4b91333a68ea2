// Checks over whole registries, so that a dialog, a template or a central
// component added tomorrow is held to them without a test of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "data/names/DataResources.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "mine/boosts/BoostController.h"
#include "progression/SkillController.h"
#include "services/APIHelper.h"
#include "services/AdsManager.h"
#include "services/AnalyticController.h"
#include "services/AudioController.h"
#include "services/LocalNotificationController.h"
#include "shell/BaseDialog.h"
#include "shell/CashFlyEffect.h"
#include "shell/DialogController.h"
#include "shell/DialogId.h"
#include "shell/LoadingController.h"
#include "shell/ShellStage.h"
#include "shell/StationDialog.h"
#include "shell/ToastController.h"

namespace dv::test {
namespace {

namespace fs = std::filesystem;

// Every dialog template the game ships is one the registry hands out: a
// template nothing can open is a dialog lost on the way.
TEST(Registries, EveryShippedDialogTemplateIsRegistered) {
    std::set<std::string> registered;
    for (const DialogEntry& entry : DIALOG_REGISTRY) registered.insert(std::string(entry.templateName));
    const fs::path dir = fs::path(DEEPVEIN_SOURCE_ASSETS) / "Prefabs" / "Dialog";
    int shipped = 0;
    for (const auto& file : fs::directory_iterator(dir)) {
        if (file.path().extension() != ".json") continue;
        ++shipped;
        EXPECT_TRUE(registered.count(file.path().stem().string())) << file.path();
    }
    EXPECT_GT(shipped, 0) << "no dialog templates under " << dir;
}

// Every registered dialog whose template ships opens in the booted game: the
// template builds with its hooks, its root is a dialog, a per-station dialog
// learns its station, and it starts hidden.
TEST(Registries, EveryAvailableDialogOpensInTheBootedGame) {
    ShellStage stage;
    stage.BootIntoMine();
    DialogController& dialogs = *stage.Game().DialogController;
    int opened = 0;
    for (size_t i = 0; i < DIALOG_COUNT; ++i) {
        const auto id = static_cast<DialogId>(i);
        if (!DialogController::IsAvailable(id)) continue;
        SCOPED_TRACE(std::string(DIALOG_REGISTRY[i].templateName));
        BaseDialog* dialog = dialogs.Get(id);
        ASSERT_NE(dialog, nullptr);
        ++opened;
        EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
        if (DIALOG_REGISTRY[i].area != ManagerArea::None) {
            EXPECT_NE(dynamic_cast<IStationDialog*>(dialog), nullptr);
            EXPECT_EQ(dialog->GetGameObject().Name(), DIALOG_REGISTRY[i].objectName);
        }
        EXPECT_EQ(dialogs.Get(id), dialog) << "a second ask makes a second dialog";
    }
    EXPECT_GT(opened, 0);
    stage.Frame();
}

// The central game object finds each component its scene gives it, whichever
// layer the component's type comes from.
TEST(Registries, TheCentralObjectHoldsEveryComponentItOwns) {
    ShellStage stage;
    stage.Boot();
    GameController& game = stage.Game();
    const std::pair<const char*, bool> owned[] = {
        {"DialogController", bool(game.DialogController)},
        {"BoostController", bool(game.BoostController)},
        {"SkillController", bool(game.SkillController)},
        {"AudioController", bool(game.AudioController)},
        {"AdsManager", bool(game.AdsManager)},
        {"AnalyticController", bool(game.AnalyticController)},
        {"LoadingController", bool(game.LoadingController)},
        {"ToastController", bool(game.ToastController)},
        {"CashFlyEffect", bool(game.CashFlyEffect)},
        {"LocalNotificationController", bool(game.LocalNotificationController)},
        {"APIHelper", bool(game.APIHelper)},
    };
    for (const auto& [name, found] : owned) EXPECT_TRUE(found) << name;
}

}  // namespace
}  // namespace dv::test
