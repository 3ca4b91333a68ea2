// The dialog registry and the behaviour every dialog shares, over small
// templates written for the test.
#include <gtest/gtest.h>

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/TempAssets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiStage.h"
#include "shell/BackgroundDialog.h"
#include "shell/BaseDialog.h"
#include "shell/DialogController.h"
#include "shell/GestureController.h"
#include "shell/StationDialog.h"

namespace dv {
namespace {

// A dialog that counts its own hides and learns its station from the registry.
class CountingDialog : public BaseDialog, public IStationDialog {
public:
    // The base call does the actual hiding; without it the dialog would go on counting as shown.
    // The counter goes up on each call, so it also reveals a hide that was sent to a dialog
    // already hidden.
    void OnHide() override {
        ++hides;
        BaseDialog::OnHide();
    }
    // The registry calls this for a dialog that belongs to a station. The area starts as None, so
    // a call that never came would show in the test.
    void SetManagerArea(ManagerArea a) override { area = a; }
    int hides = 0;
    ManagerArea area = ManagerArea::None;
};
// Registered by name, because the templates below ask for the component by that string.
DV_REGISTER_COMPONENT(CountingDialog);

// A dialog that owns the screen while it plays, as a chest opening does.
class KeepingDialog : public CountingDialog {
public:
    // With false the back key stops at this dialog and does not reach the ones beneath it.
    bool ClosesOnBack() const override { return false; }
};
DV_REGISTER_COMPONENT(KeepingDialog);

// Splices the component type into a small dialog tree. The refs are paths from the dialog's root,
// although they stand on the Background child. The shade is stretched over its whole parent and is
// a sibling of the group, so scaling the group does not scale the shade.
std::string DialogTemplate(const char* type) {
    return std::string(R"({"name": "D", "components": [{"type": ")") + type + R"("}], "children": [
      {"name": "Background", "components": [{"type": "BackgroundDialog",
         "BackgroundBlur": {"ref": "Background/Shade"}, "BackgroundGroup": {"ref": "Background/Group"},
         "ButtonClose": {"ref": "Background/Group/Close"}}],
       "children": [
         {"name": "Shade", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [0, 0]}, {"type": "Image"}, {"type": "Button"}]},
         {"name": "Group", "children": [
            {"name": "Close", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
               {"type": "Image"}, {"type": "Button"}]}]}]},
      {"name": "Content", "components": [{"type": "ContentDialog"}]}]})";
}

// Members are built in the order ui, assets, controller, and the constructor body then makes the
// controller under the canvas. The world owns it, so the pointer here is only borrowed. Dialogs
// are made on the first Get, when the templates are already in place.
class DialogFrameworkTest : public ::testing::Test {
protected:
    DialogFrameworkTest() {
        controller =
            ui.stage.world.CreateObject("DialogController", ui.canvas)->AddComponent<DialogController>();
    }

    test::UiStage ui;
    // DialogManager.json serves both station dialogs, and DialogPrestige.json has no component on
    // its root, for the test of a refused template.
    test::TempAssets assets{{
        {"Prefabs/Dialog/DialogSetting.json", DialogTemplate("CountingDialog")},
        {"Prefabs/Dialog/DialogCoupon.json", DialogTemplate("CountingDialog")},
        {"Prefabs/Dialog/DialogShop.json", DialogTemplate("CountingDialog")},
        {"Prefabs/Dialog/DialogManager.json", DialogTemplate("CountingDialog")},
        {"Prefabs/Dialog/DialogPrestige.json", R"({"name": "NotADialog"})"},
        {"Prefabs/Dialog/OpenChest.json", DialogTemplate("KeepingDialog")},
    }};
    DialogController* controller = nullptr;
};

TEST_F(DialogFrameworkTest, AskingTwiceMakesOneHiddenDialogAndKeepsIt) {
    // The first Get builds the dialog hidden and puts it under the controller's object; later
    // calls return the same one.
    BaseDialog* first = controller->Get(DialogId::DialogSetting);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isShowing());
    EXPECT_EQ(first->GetDialogController(), controller);
    EXPECT_EQ(first->GetGameObject().Parent(), &controller->GetGameObject());
    EXPECT_EQ(controller->Get(DialogId::DialogSetting), first);
    EXPECT_EQ(controller->ListDialogs().size(), 1u);

    first->OnShow();
    first->OnHide();
    EXPECT_EQ(controller->Get(DialogId::DialogSetting), first) << "a hidden dialog is kept, not rebuilt";
}

TEST_F(DialogFrameworkTest, ADestroyedDialogIsMadeAgain) {
    // A handle, not a plain pointer: it turns empty when the dialog dies, so it can still be asked
    // afterwards.
    Handle<BaseDialog> first = controller->Get(DialogId::DialogSetting);
    ui.stage.world.Destroy(&first->GetGameObject());
    // The frame completes the destruction; the handle is expected to be empty only after it.
    ui.Frame();
    ASSERT_FALSE(first);
    BaseDialog* second = controller->Get(DialogId::DialogSetting);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsDestroying());
    ASSERT_EQ(controller->ListDialogs().size(), 1u) << "the list lets go of the dead one";
    EXPECT_EQ(controller->ListDialogs()[0].Get(), second);
}

TEST_F(DialogFrameworkTest, StationDialogsShareATemplateAndKnowTheirStation) {
    auto* corridor = controller->Get<CountingDialog>(DialogId::DialogManagerCorridor);
    auto* ground = controller->Get<CountingDialog>(DialogId::DialogManagerGround);
    ASSERT_NE(corridor, nullptr);
    ASSERT_NE(ground, nullptr);
    EXPECT_NE(corridor, ground);
    EXPECT_EQ(corridor->area, ManagerArea::Corridor);
    EXPECT_EQ(ground->area, ManagerArea::Ground);
    // Objects are named after the dialog id, not after the template they share, so the two can be
    // told apart.
    EXPECT_EQ(corridor->GetGameObject().Name(), "DialogManagerCorridor");
    EXPECT_EQ(ground->GetGameObject().Name(), "DialogManagerGround");
}

// Here only the test's own templates exist: the laboratory's has none.
TEST_F(DialogFrameworkTest, ADialogWithoutItsTemplateIsNotAvailable) {
    EXPECT_FALSE(DialogController::IsAvailable(DialogId::ResearchLaboratory));
    EXPECT_EQ(controller->Get(DialogId::ResearchLaboratory), nullptr);
    // A template without a dialog on its root is refused and leaves nothing behind.
    EXPECT_EQ(controller->Get(DialogId::DialogPrestige), nullptr);
    // Gives the refused object a frame to be destroyed before the children are counted.
    ui.Frame();
    EXPECT_EQ(controller->GetGameObject().ChildCount(), 0u);
    EXPECT_TRUE(controller->ListDialogs().empty());
}

TEST_F(DialogFrameworkTest, HideAllHidesOnlyTheShownDialogs) {
    auto* setting = controller->Get<CountingDialog>(DialogId::DialogSetting);
    auto* coupon = controller->Get<CountingDialog>(DialogId::DialogCoupon);
    auto* shop = controller->Get<CountingDialog>(DialogId::DialogShop);
    coupon->OnShow();
    EXPECT_EQ(controller->GetNumberActiveDialog(), 1);
    controller->HideAllDialog();
    // Zero means that OnHide was not called at all: dialogs that are not shown must be skipped,
    // not hidden once more.
    EXPECT_EQ(setting->hides, 0);
    EXPECT_EQ(coupon->hides, 1);
    EXPECT_EQ(shop->hides, 0);
    EXPECT_FALSE(coupon->isShowing());
    EXPECT_EQ(controller->GetNumberActiveDialog(), 0);
}

// Each press closes one dialog, the one shown last (even when an older one was
// shown again after it), until none is left; a dialog that keeps the screen
// stops the key while it is on top.
TEST_F(DialogFrameworkTest, TheBackKeyClosesTheNewestShownDialogOneAPress) {
    // Shown in the order shop, coupon, setting, coupon, with the shop closed again. The presses
    // therefore take the coupon first, then the setting, and the third finds nothing.
    auto* setting = controller->Get<CountingDialog>(DialogId::DialogSetting);
    auto* coupon = controller->Get<CountingDialog>(DialogId::DialogCoupon);
    auto* shop = controller->Get<CountingDialog>(DialogId::DialogShop);
    shop->OnShow();
    coupon->OnShow();
    setting->OnShow();
    coupon->OnShow();  // shown again: now the newest
    shop->OnHide();    // closed by its own button meanwhile
    EXPECT_TRUE(controller->HandleBackButton());
    EXPECT_EQ(coupon->hides, 1);
    EXPECT_TRUE(setting->isShowing());
    EXPECT_TRUE(controller->HandleBackButton());
    EXPECT_EQ(setting->hides, 1);
    EXPECT_FALSE(controller->HandleBackButton()) << "nothing shown: nothing to close";
    // One hide each: the shop's own and the two from the key. A press that closed two dialogs, or
    // one dialog twice, would break the sum.
    EXPECT_EQ(coupon->hides + setting->hides + shop->hides, 3);

    auto* chest = controller->Get<CountingDialog>(DialogId::OpenChest);
    setting->OnShow();
    chest->OnShow();
    // The result is false here as well as when nothing is shown, so it tells the caller only that
    // no dialog was closed.
    EXPECT_FALSE(controller->HandleBackButton());
    EXPECT_TRUE(chest->isShowing());
    EXPECT_TRUE(setting->isShowing()) << "the dialog under the chest keeps too";
    chest->OnHide();
    EXPECT_TRUE(controller->HandleBackButton());
    EXPECT_FALSE(setting->isShowing());
}

TEST_F(DialogFrameworkTest, TheNewestShownDialogDrawsOnTop) {
    BaseDialog* setting = controller->Get(DialogId::DialogSetting);
    BaseDialog* coupon = controller->Get(DialogId::DialogCoupon);
    coupon->OnShow();
    setting->OnShow();
    const GameObject& parent = controller->GetGameObject();
    // The last child is drawn last and so on top; OnShow moves the dialog there.
    EXPECT_EQ(parent.Child(parent.ChildCount() - 1), &setting->GetGameObject());
    // The coupon is still shown at this point: showing it again must bring it forward all the
    // same.
    coupon->OnShow();
    EXPECT_EQ(parent.Child(parent.ChildCount() - 1), &coupon->GetGameObject());
}

TEST_F(DialogFrameworkTest, ShowGrowsPastFullSizeSettlesAndDarkensTheShade) {
    BaseDialog* dialog = controller->Get(DialogId::DialogSetting);
    dialog->OnShow();
    GameObject& root = dialog->GetGameObject();
    const Transform& group = root.Find("Background/Group")->GetTransform();
    const Transform& content = root.Find("Content")->GetTransform();
    Image* shade = root.Find("Background/Shade")->GetComponent<Image>();
    // The start values are set by OnShow itself, before the first frame, so the dialog does not
    // flash at full size.
    EXPECT_FLOAT_EQ(group.LocalScale().x, 0.95f);
    EXPECT_FLOAT_EQ(content.LocalScale().x, 0.95f);
    EXPECT_FLOAT_EQ(shade->GetColor().a, 0.f);

    // Twelve frames of 1/60 s reach the peak of the growth, 5% over full size, with the shade only
    // partly dark.
    for (int i = 0; i < 12; ++i) ui.Frame(1.0 / 60);  // 0.2 s
    EXPECT_NEAR(group.LocalScale().x, 1.05f, 1e-4);
    EXPECT_NEAR(content.LocalScale().y, 1.05f, 1e-4);
    EXPECT_NEAR(shade->GetColor().a, 0.15f, 1e-3);

    // Thirteen more make 25 frames, about 0.417 s, by which time the scale is back at 1 and the
    // shade has its final alpha.
    for (int i = 0; i < 13; ++i) ui.Frame(1.0 / 60);
    EXPECT_NEAR(group.LocalScale().x, 1.f, 1e-4);
    EXPECT_NEAR(content.LocalScale().x, 1.f, 1e-4);
    EXPECT_NEAR(shade->GetColor().a, BaseDialog::kShadeAlpha, 1e-4);
}

TEST_F(DialogFrameworkTest, ShadeAndCloseButtonRunTheDialogsOwnHide) {
    for (const char* part : {"Background/Shade", "Background/Group/Close"}) {
        auto* dialog = controller->Get<CountingDialog>(DialogId::DialogSetting);
        // Both rounds get the same kept dialog, whose counter goes on from the first, so the check
        // is for one more hide and not for 1.
        const int before = dialog->hides;
        dialog->OnShow();
        ui.Frame();
        dialog->GetGameObject().Find(part)->GetComponent<Button>()->Click();
        EXPECT_EQ(dialog->hides, before + 1) << part;
        EXPECT_FALSE(dialog->isShowing()) << part;
    }
}

TEST_F(DialogFrameworkTest, ATapOnTheShadeHidesTheDialog) {
    BaseDialog* dialog = controller->Get(DialogId::DialogSetting);
    dialog->OnShow();
    ui.Frame();
    // Goes through pointer input and the search for what lies under the point, which Click()
    // skips. Press and release get a frame each, so the button sees them one after the other.
    ui.Press({100, 1800});
    ui.Frame();
    ui.Release({100, 1800});
    ui.Frame();
    EXPECT_FALSE(dialog->isShowing());
}

TEST(GestureDirection, ClassifiesADrag) {
    struct Case {
        Vector2 drag;
        DraggedDirection expected;
    };
    // The longer axis decides, and x only when it is strictly longer: (-5, 3) is Left, while the
    // ties (2, 2) and (-2, -2) go by y to Up and Down. A y of 0 is not Up, so no movement at all
    // counts as Down.
    const Case cases[] = {
        {{-5, 3}, DraggedDirection::Left},  {{2, 2}, DraggedDirection::Up},
        {{0, 0}, DraggedDirection::Down},   {{0, -1}, DraggedDirection::Down},
        {{3, -1}, DraggedDirection::Right}, {{-2, -2}, DraggedDirection::Down},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GestureController::GetDragDirection(c.drag), c.expected) << c.drag.x << ", " << c.drag.y;
}

}  // namespace
}  // namespace dv
