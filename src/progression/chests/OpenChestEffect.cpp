/*
 * Plays one chest's opening by swapping the closed parts for the open one and tweening scale and
 * rotation. SetState is the way in: every stage but EndAnimation first runs StopOpening, so a
 * stage can begin in the middle of a bounce or shake and still start from upright parts at normal
 * size. The timed stretch is the routine Opening, whose id stays in opening_ while it runs. When
 * it ends it reports through the callback, and the chest doesn't move to the next stage by itself.
 */
#include "progression/chests/OpenChestEffect.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "progression/chests/ChestController.h"

namespace dv {

void OpenChestEffect::Describe(PropertyTable<OpenChestEffect>& t) {
    using E = OpenChestEffect;
    t.Add("chestType", &E::type)
        .Add("Chest", &E::Chest)
        .Add("Body", &E::Body)
        .Add("Lid", &E::Lid)
        .Add("Open", &E::Open)
        .Add("Light", &E::Light)
        .Add("CountBadge", &E::CountBadge)
        .Add("CountText", &E::CountText)
        .Add("button", &E::button);
}

DV_REGISTER_COMPONENT(OpenChestEffect);

void OpenChestEffect::Awake() {
    ShowClosed(true);
    UpdateCount();
}

// The light turns only while the chest shows: an endless tween asks for every frame.
void OpenChestEffect::OnEnable() {
    if (Light)
        light_ =
            Scheduler::Of(GetWorld()).Rotate(*Light, -360.f, kLightTurnSeconds).SetRelative().SetLoops(-1);
}

void OpenChestEffect::OnDisable() {
    // Endless loops never finish on their own, so the turn has to be ended here; OnEnable starts a
    // new one.
    light_.Kill();
}

void OpenChestEffect::UpdateCount() {
    const int count = ChestController::ChestCount(type);
    if (CountBadge) CountBadge->SetActive(count > 0);
    if (CountText) CountText->SetText(std::to_string(count));
}

void OpenChestEffect::ShowClosed(bool closed) {
    if (Body) Body->SetActive(closed);
    if (Lid) Lid->SetActive(closed);
    if (Open) Open->SetActive(!closed);
}

void OpenChestEffect::StopOpening() {
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    // The routine is stopped before the tweens are killed; left waiting, it could resume later and
    // start new ones on parts already put to rest.
    scheduler.Stop(opening_);
    opening_ = {};
    for (GameObject* part : {Chest.Get(), Lid.Get()}) {
        if (!part) continue;
        scheduler.KillTweensOf(*part);
        // A tween cut off midway can leave the lid tilted or the chest still near the scale of 3
        // it drops in from, so both are set back by hand.
        part->GetTransform().SetLocalRotation(0);
        part->GetTransform().SetLocalScale({1, 1});
    }
}

void OpenChestEffect::SetState(OpenChestState state, std::function<void()> opened) {
    switch (state) {
        case OpenChestState::Idle:
            StopOpening();
            ShowClosed(true);
            UpdateCount();
            break;
        case OpenChestState::OpeningChest:
            StopOpening();
            // The count already lacks the chest being opened; it shows again between openings.
            if (CountBadge) CountBadge->SetActive(false);
            opening_ = Scheduler::Of(GetWorld()).Start(*this, Opening(std::move(opened)));
            break;
        case OpenChestState::ShowingCards: {
            StopOpening();
            ShowClosed(false);
            if (!Chest) break;
            // Grows for 0.1 s, holds for 0.1 s and shrinks for 0.1 s, ending at the normal scale.
            Sequence pulse = Scheduler::Of(GetWorld()).NewSequence(Chest.Get());
            pulse.Append(Scheduler::Of(GetWorld()).Scale(*Chest, {1.2f, 1.2f}, 0.1));
            pulse.AppendInterval(0.1);
            pulse.Append(Scheduler::Of(GetWorld()).Scale(*Chest, {1, 1}, 0.1));
            break;
        }
        case OpenChestState::EndAnimation:
            break;
    }
}

Routine OpenChestEffect::Opening(std::function<void()> opened) {
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    ShowClosed(true);
    if (Chest) {
        Chest->GetTransform().SetLocalScale({3, 3});
        scheduler.Scale(*Chest, {1, 1}, 0.3).SetEase(Ease::OutBounce);
    }
    // The bounce takes 0.3 s, so the chest rests for about 0.2 s before it shakes.
    co_await WaitSeconds{kBounceWait};
    if (Lid) {
        Lid->GetTransform().SetLocalRotation(-5);
        scheduler.Rotate(*Lid, 5, 0.1).SetLoops(10, LoopType::Yoyo);
    }
    if (Chest) {
        Chest->GetTransform().SetLocalRotation(-2);
        scheduler.Rotate(*Chest, 2, 0.2).SetLoops(5, LoopType::Yoyo);
    }
    // Ten lid swings of 0.1 s and five chest swings of 0.2 s each fill one second, which is
    // kShakeWait; change these numbers together.
    co_await WaitSeconds{kShakeWait};
    if (Lid) scheduler.Rotate(*Lid, 0, 0.1);
    if (Chest) scheduler.Rotate(*Chest, 0, 0.1);
    // Cleared before the callback, which may come back through SetState: StopOpening must not stop
    // the routine that is still making this call.
    opening_ = {};
    if (opened) opened();
}

}  // namespace dv
