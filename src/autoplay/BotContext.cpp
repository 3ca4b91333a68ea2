#include "autoplay/BotContext.h"

#include "autoplay/moves/CloseDialog.h"

#include <algorithm>
#include <cmath>

#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "mine/ScrollCamera.h"
#include "shell/BaseDialog.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"

namespace dv {
namespace {

// Camera drags start below the top menu and beside the side buttons: a press
// on the menus does not move the camera. Where the figures leave room.
constexpr float kDragXs[] = {800.f, 540.f, 300.f};
constexpr float kDragTopY = 700.f;
constexpr float kDragBottomY = 1700.f;
constexpr float kLongestDrag = kDragBottomY - kDragTopY;
constexpr double kDragSeconds = 0.4;
constexpr float kNearMiddle = 200.f;
// The camera glides on after a release; the next look waits for it to stop.
constexpr double kSettleSeconds = 0.6;
constexpr double kListDragSeconds = 0.8;
// A menu button's dialog or scene takes this long to come up.
constexpr double kMenuTapSeconds = 0.3;

}  // namespace

void BotContext::Begin(double now, MineController* mine) {
    now_ = now;
    mine_ = mine;
    alert_ = false;
}

BaseDialog* BotContext::TopDialog() const {
    GameController* game = GameController::Instance();
    if (!game || !game->DialogController) return nullptr;
    // The newest dialog shown draws above the others.
    BaseDialog* top = nullptr;
    for (const auto& dialog : game->DialogController->ListDialogs())
        if (dialog && dialog->isShowing()) top = dialog.Get();
    return top;
}

double BotContext::Cash() const {
    return DataManager::Instance().Cash();
}

bool BotContext::Tap(GameObject& object) {
    if (finger_.Busy()) return false;
    const auto point = screen_.TapPoint(object);
    if (!point) return false;
    finger_.Tap(*point, now_);
    return true;
}

bool BotContext::TapAnywhere(GameObject& object) {
    if (finger_.Busy()) return false;
    const auto point = screen_.TapPoint(object, true);
    if (!point) return false;
    finger_.Tap(*point, now_);
    return true;
}

bool BotContext::Reach(GameObject& object) {
    if (Tap(object)) return true;
    if (finger_.Busy()) return false;
    const auto point = screen_.PointOf(object);
    if (!point) return false;
    // On screen yet covered: by a dialog there is nothing to drag; by the menus
    // or a label, moving it to the middle frees it.
    if (TopDialog() || (Screen::InBand(*point) && std::abs(point->y - Screen::kMiddleY) < kNearMiddle))
        return false;
    // The last drag toward it did not move it: the camera is at its end.
    if (&object == draggedToward_.Get() && std::abs(point->y - draggedFromY_) < 1.f) return false;
    draggedToward_ = &object;
    draggedFromY_ = point->y;
    // Until the first manager is hired the camera does not follow a drag; its jump buttons still move it.
    if (const auto* scroll = world_.FindLive<ScrollCamera>(); scroll && !scroll->IsActive) {
        GameObject* jump = world_.Find(point->y > Screen::kMiddleY ? "ButtonCameraDown" : "ButtonCameraUp");
        if (!jump || !Tap(*jump)) return false;
        Wait(ScrollCamera::kJumpSeconds + kSettleSeconds);
        return true;
    }
    // The picture follows the finger: drag the way that brings the object to the middle.
    const float shift = std::clamp(Screen::kMiddleY - point->y, -kLongestDrag, kLongestDrag);
    const float from = shift > 0 ? kDragTopY : kDragBottomY;
    for (const float x : kDragXs) {
        if (screen_.OverUi({x, from})) continue;
        finger_.Drag({x, from}, {x, from + shift}, kDragSeconds, now_);
        Wait(kDragSeconds + kSettleSeconds);
        return true;
    }
    return false;
}

bool BotContext::ScrollToward(GameObject& list, GameObject& object) {
    if (finger_.Busy()) return false;
    // Its middle is a row or a button, which hands a drag on to the list.
    const auto middle = screen_.PointOf(list);
    const auto at = screen_.PointOf(object);
    const auto* rect = list.GetComponent<RectTransform>();
    if (!middle || !at || !rect || !Screen::InBand(*middle)) return false;
    // The last drag toward it did not move it: the list is at its end.
    if (&object == draggedToward_.Get() && std::abs(at->y - draggedFromY_) < 1.f) return false;
    // Within the list's own height, so the press starts and ends on it; slowly, so the list
    // hardly coasts on after the release.
    const float reach = rect->SizeDelta().y * 0.4f;
    const float shift = std::clamp(middle->y - at->y, -reach, reach);
    if (std::abs(shift) < kNearMiddle / 2) return false;
    draggedToward_ = &object;
    draggedFromY_ = at->y;
    const float from = middle->y - shift / 2;
    finger_.Drag({middle->x, from}, {middle->x, from + shift}, kListDragSeconds, now_);
    Wait(kListDragSeconds + kSettleSeconds);
    return true;
}

void BotContext::Wait(double seconds) {
    waitUntil_ = std::max(waitUntil_, now_ + seconds);
}

bool BotContext::SettleOn(BaseDialog* dialog, Handle<BaseDialog>& seen) {
    if (dialog == seen.Get()) return false;
    seen = dialog;
    Wait(CloseDialog::kSettleSeconds);
    return true;
}

bool BotContext::TapMenuButton(std::string_view name) {
    if (TopDialog() || !mine_) return false;
    GameObject* button = world_.Find(name);
    if (!button || !Tap(*button)) return false;
    Wait(kMenuTapSeconds);
    return true;
}

}  // namespace dv
