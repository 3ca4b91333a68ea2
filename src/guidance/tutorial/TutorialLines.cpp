/*
 * Picks the text keys the guide speaks for a step; the speech dialog completes at once on an empty
 * list, so a step without lines goes straight to its arrow.
 */
#include "guidance/tutorial/TutorialLines.h"

#include "data/names/DataText.h"

namespace dv {

namespace {
// Takes the array's length as a template parameter, so steps can have different numbers of lines.
template <size_t N>
std::vector<TextKey> Lines(const std::array<TextKey, N>& keys) {
    return {keys.begin(), keys.end()};
}
}  // namespace

std::vector<TextKey> TutorialLines(TutorialType type) {
    namespace T = DATA_TEXT::TUTORIAL;
    switch (type) {
        case TutorialType::NewShaft:
            return Lines(T::NEW_SHAFT);
        case TutorialType::WorkerCorridor:
            return Lines(T::WORKER_CORRIDOR);
        case TutorialType::WorkerElevator:
            return Lines(T::WORKER_ELEVATOR);
        case TutorialType::WorkerGround:
            return Lines(T::WORKER_GROUND);
        case TutorialType::ButtonLevelUp:
            return Lines(T::BUTTON_LEVEL_UP);
        case TutorialType::ClickWorkerAgain:
            return Lines(T::CLICK_WORKER_AGAIN);
        case TutorialType::HireManager:
            return Lines(T::HIRE_MANAGER);
        default:
            return {};
    }
}

}  // namespace dv
