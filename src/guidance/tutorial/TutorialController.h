#pragma once

#include <array>
#include <optional>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "guidance/tutorial/TutorialProgress.h"
#include "shell/BaseController.h"
#include "shell/Tutorial.h"

namespace dv {

class GameObject;
class TutorialArrowController;
class TutorialDialogController;

// The first minutes' guidance, a component of the central game object. The
// views start a step when its moment comes and end it when the player has done
// what it asks (shell/Tutorial.h); this places the step's bobbing arrow on its
// target and, for a player who owns only the first mine, lets the guide speak
// first and lights the target. A finished step is not shown again this run, and
// a run starts with the steps its saved game shows done (TutorialProgress.h).
class TutorialController : public BaseController, public ITutorial {
public:
    // The light behind a target, drawn this far below the target's own picture.
    static constexpr int kSpotlightBelow = 1;

    static void Describe(PropertyTable<TutorialController>& t);

    // The live instance, null without one.
    static TutorialController* Current();

    // --- ITutorial
    void CreateTutorial(TutorialType type, GameObject& target, const TutorialPointer& pointer) override;
    void CreateTutorial(TutorialType type) override;
    void RemoveTutorial(TutorialType type) override;
    void RemoveAllTutorial() override;

    bool IsFinished(TutorialType type) const { return completedTutorial_.test(TutorialIndex(type)); }
    // The step's arrow while it shows, else null; its target is the object it hangs from.
    TutorialArrowController* Arrow(TutorialType type) const;
    // The step the guide is speaking for, if any.
    std::optional<TutorialType> Speaking() const;
    GameObject* Spotlight() const { return spotlight_.Get(); }
    TutorialDialogController* Dialog() const;

    // The speech dialog, a child on the tutorial's own canvas.
    Handle<TutorialDialogController> TutorialDialog;

protected:
    void Awake() override;

private:
    void CreateTutorialArrow(TutorialType type, GameObject& target, const TutorialPointer& pointer);
    void ShowSpotlight(GameObject& target, const TutorialPointer& pointer);
    void HideSpotlight();
    void Speak(TutorialType type, GameObject* target, const TutorialPointer& pointer);
    void StopSpeaking();
    void OnDialogShown();

    std::array<Handle<TutorialArrowController>, TUTORIAL_COUNT> tutorialArrowControllers_;
    TutorialSteps completedTutorial_;
    Handle<GameObject> spotlight_;
    std::optional<TutorialType> speaking_;
    // The speaking step has a target to point at once the guide is done (all but the guide's
    // words after the first upgrade).
    bool speakingPoints_ = false;
    Handle<GameObject> speakingTarget_;
    TutorialPointer speakingPointer_;
};

}  // namespace dv
