// The game's dialogs live on the central object's canvas, which comes before
// any scene's canvas; they must still draw, and take taps, above a scene's HUD.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/UiStage.h"
#include "shell/DialogConfirmPurchase.h"
#include "shell/DialogController.h"

namespace dv {
namespace {

TEST(DialogLayering, AShownDialogIsAboveALaterCanvasAndTheHiddenOneIsNot) {
    test::UiStage ui;
    // As the boot scene has it: the registry's object is its dialogs' canvas.
    GameObject* dialogs = ui.stage.world.CreateObject("DialogController");
    dialogs->AddComponent<Canvas>();
    auto* controller = dialogs->AddComponent<DialogController>();
    GameObject* hudCanvas = ui.stage.world.CreateObject("Hud");
    hudCanvas->AddComponent<Canvas>();
    GameObject* hud = ui.Box("HudButton", {540, 960}, {1080, 1920}, hudCanvas);
    hud->AddComponent<Button>();

    auto* dialog = controller->Get<DialogConfirmPurchase>(DialogId::DialogConfirmPurchase);
    ASSERT_NE(dialog, nullptr);
    dialog->OnShow("Title", "top", "bottom", "Images/UI/Purchase/Shaft", 1);
    ui.Frame();
    // The frame's middle takes the tap for the dialog; outside it, the shade does.
    EXPECT_NE(ui.HitAt({540, 960}), hud);
    EXPECT_EQ(ui.HitAt({60, 60}), dialog->GetGameObject().Find("Background/Shade"));
    dialog->OnHide();
    EXPECT_EQ(ui.HitAt({540, 960}), hud);
}

}  // namespace
}  // namespace dv
