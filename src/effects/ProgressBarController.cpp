/*
 * Attach builds a frame with a fill as its child and keeps handles to both. Run restarts the
 * fill's scale tween, and the tween's completion hides the frame, which hides the fill with it.
 * Stop does the same early.
 */
#include "effects/ProgressBarController.h"

#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

namespace dv {

namespace {
// Below this a bar would blink: the task is shown by the worker alone.
constexpr double kShortestShown = 0.15;
}  // namespace

ProgressBarController& ProgressBarController::Attach(GameObject& owner, Vector2 at, int sortingOrder) {
    World& world = owner.GetWorld();
    auto* self = owner.AddComponent<ProgressBarController>();
    GameObject* bar = world.CreateObject("ProgressBar", &owner);
    bar->GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto* back = bar->AddComponent<SpriteRenderer>();
    back->SetSprite(kBack);
    back->SetSortingOrder(sortingOrder);
    GameObject* fill = world.CreateObject("Fill", bar);
    fill->GetTransform().SetLocalPosition({-kFillWidth / 2, 0, 0});
    auto* picture = fill->AddComponent<SpriteRenderer>();
    picture->SetSprite(kFill);
    // With the pivot on the left edge, and that edge placed half the fill's width left of centre,
    // scaling x from 0 to 1 grows the bar rightwards.
    picture->SetPivot({0, 0.5f});
    picture->SetSortingOrder(sortingOrder + 1);
    bar->SetActive(false);
    self->bar_ = bar;
    self->fill_ = fill;
    return *self;
}

void ProgressBarController::Run(double seconds) {
    // The previous tween must go first, or its completion would hide the bar in the middle of the
    // new task.
    Stop();
    GameObject* bar = bar_.Get();
    GameObject* fill = fill_.Get();
    // The negated test also turns away NaN.
    if (!bar || !fill || !(seconds >= kShortestShown)) return;
    bar->SetActive(true);
    fill->GetTransform().SetLocalScale({0, 1});
    filling_ = Scheduler::Of(GetWorld()).Scale(*fill, {1, 1}, seconds).OnComplete(this, [this] {
        if (GameObject* done = bar_.Get()) done->SetActive(false);
    });
}

void ProgressBarController::Stop() {
    filling_.Kill();
    if (GameObject* bar = bar_.Get()) bar->SetActive(false);
}

bool ProgressBarController::IsShown() const {
    const GameObject* bar = bar_.Get();
    return bar && bar->ActiveSelf();
}

float ProgressBarController::Fill() const {
    const GameObject* fill = fill_.Get();
    // The x scale is the fraction itself; it keeps its last value while the bar is hidden.
    return fill ? fill->GetTransform().LocalScale().x : 0;
}

}  // namespace dv
