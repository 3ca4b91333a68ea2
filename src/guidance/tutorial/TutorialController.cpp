/*
 * Takes tutorial steps from their first hint to done. A step either gets its arrow at once or is
 * spoken by the guide first, with arrow and spotlight following when the speech ends. Speak keeps
 * the step, its target and its pointer in the speaking fields, and the speech's end, an opening
 * dialog or a removal all clear them through StopSpeaking, so one step at most is spoken at a
 * time. Each step has one arrow slot, and removing a step whose arrow is live is what marks it
 * finished.
 */
#include "guidance/tutorial/TutorialController.h"

#include "data/DataManager.h"
#include "data/TutorialGift.h"
#include "data/names/Const.h"
#include "data/names/DataResources.h"
#include "effects/EffectPicture.h"
#include "effects/Spotlight.h"
#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/Drawable.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "guidance/tutorial/TutorialArrowController.h"
#include "guidance/tutorial/TutorialDialogController.h"
#include "guidance/tutorial/TutorialLines.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"

namespace dv {

namespace {

// Decides whether a target is measured in canvas pixels or world units, for both the arrow prefab
// and the light.
bool OnCanvas(const GameObject& object) {
    return object.GetComponentInParent<Canvas>() != nullptr;
}

// Only a player who still owns just the first mine is spoken to and shown the light.
bool NewPlayer() {
    return DataManager::Instance().SavegameData().CurrentMineUnlocked == 0;
}

}  // namespace

void TutorialController::Describe(PropertyTable<TutorialController>& t) {
    t.Add("TutorialDialogController", &TutorialController::TutorialDialog);
}

TutorialController* TutorialController::Current() {
    GameController* game = GameController::Instance();
    return game ? dynamic_cast<TutorialController*>(game->Tutorial()) : nullptr;
}

void TutorialController::Awake() {
    if (GameController* game = GetGameController()) {
        game->SetTutorial(*this);
        if (DialogController* dialogs = game->DialogController.Get())
            dialogs->OnDialogShowCallback.Add(this, [this] { OnDialogShown(); });
    }
    const DataManager& data = DataManager::Instance();
    // Seeds the finished steps from the save, so CreateTutorial refuses them from the start.
    completedTutorial_ = FinishedTutorials(data.SavegameData(), TutorialGiftItem(data.Tables()));
}

TutorialArrowController* TutorialController::Arrow(TutorialType type) const {
    return tutorialArrowControllers_[static_cast<size_t>(TutorialIndex(type))].Get();
}

TutorialDialogController* TutorialController::Dialog() const {
    return TutorialDialog.Get();
}

std::optional<TutorialType> TutorialController::Speaking() const {
    return speaking_;
}

void TutorialController::CreateTutorial(TutorialType type, GameObject& target,
                                        const TutorialPointer& pointer) {
    // Views may ask for the same step repeatedly: one that is finished, already has its arrow or
    // is being spoken is left as it is.
    if (IsFinished(type) || Arrow(type) || speaking_ == type) return;
    const DialogController* dialogs =
        GetGameController() ? GetGameController()->DialogController.Get() : nullptr;
    // An open dialog silences only steps about the scene; a step marked isUI may still be spoken.
    const bool dialogOpen = dialogs && dialogs->GetNumberActiveDialog() > 0;
    // One speech at a time: a step that comes up while the guide talks only points.
    if (!pointer.useSpotlight || !NewPlayer() || (!pointer.isUI && dialogOpen) || speaking_ ||
        !TutorialDialog) {
        CreateTutorialArrow(type, target, pointer);
        return;
    }
    Speak(type, &target, pointer);
}

void TutorialController::CreateTutorial(TutorialType type) {
    // With no target there is no arrow to fall back on, so a step that cannot be spoken now is
    // dropped and stays unfinished.
    if (IsFinished(type) || speaking_ || !NewPlayer() || !TutorialDialog) return;
    Speak(type, nullptr, {});
}

void TutorialController::Speak(TutorialType type, GameObject* target, const TutorialPointer& pointer) {
    // The speaking fields must be set before Show, which calls back at once when the step has no
    // lines; the callback reads speakingPoints_ and then clears the state.
    speaking_ = type;
    speakingPoints_ = target != nullptr;
    speakingTarget_ = target;
    speakingPointer_ = pointer;
    Handle<GameObject> aim(target);
    TutorialDialog->Show(TutorialLines(type), [this, type, aim, pointer] {
        // Copied first, because StopSpeaking resets the flag.
        const bool points = speakingPoints_;
        StopSpeaking();
        // The target may have gone while the guide spoke (a scene change): nothing to point at.
        if (!points || !aim || !aim->ActiveInHierarchy()) return;
        CreateTutorialArrow(type, *aim, pointer);
        ShowSpotlight(*aim, pointer);
    });
}

void TutorialController::OnDialogShown() {
    // The guide never talks over a dialog: a step about the scene behind it only points.
    if (!speaking_) return;
    // Everything the arrow needs is copied before StopSpeaking clears the state. The step then
    // gets its arrow but no spotlight.
    const TutorialType type = *speaking_;
    Handle<GameObject> aim = speakingTarget_;
    const TutorialPointer pointer = speakingPointer_;
    const bool points = speakingPoints_;
    StopSpeaking();
    if (points && aim && aim->ActiveInHierarchy()) CreateTutorialArrow(type, *aim, pointer);
}

void TutorialController::StopSpeaking() {
    speaking_.reset();
    speakingPoints_ = false;
    // Hide also drops the dialog's completion callback, so a speech that was stopped cannot bring
    // up an arrow later.
    if (TutorialDialogController* dialog = TutorialDialog.Get()) dialog->Hide();
}

void TutorialController::CreateTutorialArrow(TutorialType type, GameObject& target,
                                             const TutorialPointer& pointer) {
    // The interface arrow needs both the caller's wish and a target that really is under a canvas;
    // otherwise the world arrow is used.
    const bool ui = pointer.isUI && OnCanvas(target);
    GameObject* object = GetWorld().Instantiate(
        ui ? DATA_RESOURCES::PREFAB::TUTORIAL_ARROW_UI : DATA_RESOURCES::PREFAB::TUTORIAL_ARROW, &target);
    if (!object) return;
    auto* arrow = object->GetComponent<TutorialArrowController>();
    // An arrow without its controller could be neither placed nor found again for removal, so it
    // is destroyed.
    if (!arrow) {
        GetWorld().Destroy(object);
        return;
    }
    arrow->PointAt(target, pointer.distance);
    tutorialArrowControllers_[static_cast<size_t>(TutorialIndex(type))] = arrow;
}

// All steps share one spotlight, so the previous one is hidden before a new one is shown.
void TutorialController::ShowSpotlight(GameObject& target, const TutorialPointer& pointer) {
    HideSpotlight();
    const bool ui = OnCanvas(target);
    ::dv::Spotlight::Look look;
    look.space = ui ? EffectPicture::Space::Canvas : EffectPicture::Space::World;
    look.scale = pointer.spotlightScale * CONST::Screen.GRAPHIC_SCREEN_RATIO;
    // Behind the target's own picture, so the light shines around it rather than over it.
    const auto* picture = target.GetComponentInChildren<Drawable>();
    // A picture at order 12 puts the light at 11; a target without a picture puts it at -1.
    look.sortingOrder = (picture ? picture->SortingOrder() : 0) - kSpotlightBelow;
    const Vector2 offset =
        ui ? pointer.spotlightDistance * CONST::Screen.PIXEL_PER_UNIT : pointer.spotlightDistance;
    GameObject& rays = ::dv::Spotlight::Show(target, {}, look);
    const Vector3 at = target.GetTransform().Position();
    if (ui) {
        rays.GetTransform().SetLocalPosition({offset.x, offset.y, 0});
    } else {
        rays.GetTransform().SetPosition({at.x + offset.x, at.y + offset.y, at.z});
        const Vector2 scale = target.GetTransform().LossyScale();
        // The look's scale is divided by the target's own, so a larger target does not get larger
        // rays: 3 on a target scaled by 2 gives 1.5.
        rays.GetTransform().SetLocalScale({look.scale / scale.x, look.scale / scale.y});
    }
    spotlight_ = &rays;
}

void TutorialController::HideSpotlight() {
    if (GameObject* rays = spotlight_.Get()) ::dv::Spotlight::Hide(*rays);
    spotlight_ = nullptr;
}

void TutorialController::RemoveTutorial(TutorialType type) {
    // The player did it while the guide was still explaining it: the guide stops, and no
    // arrow follows. The step is not finished, as it never pointed.
    if (speaking_ == type && speakingPoints_) StopSpeaking();
    Handle<TutorialArrowController>& slot =
        tutorialArrowControllers_[static_cast<size_t>(TutorialIndex(type))];
    TutorialArrowController* arrow = slot.Get();
    // A step without a live arrow leaves here unmarked, so CreateTutorial can still start it
    // later.
    if (!arrow) return;
    GetWorld().Destroy(&arrow->GetGameObject());
    slot = nullptr;
    completedTutorial_.set(TutorialIndex(type));
    HideSpotlight();
}

// Unlike RemoveTutorial this marks nothing finished, so the steps can come up again. It also ends
// a speech that has no target, which RemoveTutorial lets run on.
void TutorialController::RemoveAllTutorial() {
    for (Handle<TutorialArrowController>& slot : tutorialArrowControllers_) {
        if (TutorialArrowController* arrow = slot.Get()) GetWorld().Destroy(&arrow->GetGameObject());
        slot = nullptr;
    }
    HideSpotlight();
    // The guide stops too: the screen the speech was about is going.
    if (speaking_) StopSpeaking();
}

DV_REGISTER_COMPONENT(TutorialController);

}  // namespace dv
