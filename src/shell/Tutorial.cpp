/*
 * Passes the views' calls on to the current tutorial, looked up afresh each time, so no pointer is
 * kept between calls.
 */
#include "shell/Tutorial.h"

#include "shell/GameController.h"

namespace dv::Tutorial {

namespace {
// Null without a game controller as well as without a tutorial, so callers need just one test.
ITutorial* Current() {
    GameController* game = GameController::Instance();
    return game ? game->Tutorial() : nullptr;
}
}  // namespace

void Create(TutorialType type, GameObject& target, const TutorialPointer& pointer) {
    if (ITutorial* tutorial = Current()) tutorial->CreateTutorial(type, target, pointer);
}

void Create(TutorialType type) {
    if (ITutorial* tutorial = Current()) tutorial->CreateTutorial(type);
}

void Remove(TutorialType type) {
    if (ITutorial* tutorial = Current()) tutorial->RemoveTutorial(type);
}

void RemoveAll() {
    if (ITutorial* tutorial = Current()) tutorial->RemoveAllTutorial();
}

}  // namespace dv::Tutorial
