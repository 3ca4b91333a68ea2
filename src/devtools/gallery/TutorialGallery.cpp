// Gallery sheets of the guide's speech, one for each line it says, typed out
// whole: the fit check reads every line in its box in both languages.
#include <string>

#include "data/TutorialType.h"
#include "data/names/DataResources.h"
#include "engine/Gallery.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "guidance/tutorial/TutorialDialogController.h"
#include "guidance/tutorial/TutorialLines.h"

namespace dv {
namespace {

constexpr double kSettle = 0.5;

void Say(GameObject& canvas, TextKey line) {
    GameObject* object = canvas.GetWorld().Instantiate(DATA_RESOURCES::PREFAB::TUTORIAL_DIALOG, &canvas);
    auto* speech = object ? object->GetComponent<TutorialDialogController>() : nullptr;
    if (!speech) return;
    speech->Show({line}, [] {});
    // As a tap shows it: the line whole, with no typing to wait for.
    speech->OnTap();
}

bool AddSheets() {
    for (TutorialType type : TUTORIALS) {
        const std::vector<TextKey> lines = TutorialLines(type);
        for (size_t i = 0; i < lines.size(); ++i) {
            const TextKey line = lines[i];
            Gallery::Global().Add({"Tutorial" + std::string(TutorialName(type)) + std::to_string(i),
                                   [line](GameObject& canvas) { Say(canvas, line); }, kSettle});
        }
    }
    return true;
}

[[maybe_unused]] const bool dv_gallery_tutorial = AddSheets();

}  // namespace
}  // namespace dv
