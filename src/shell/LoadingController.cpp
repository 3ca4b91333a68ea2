#include "shell/LoadingController.h"

#include <cmath>
#include <string>

#include "data/names/DataText.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "services/GameServices.h"

namespace dv {

void LoadingController::Describe(PropertyTable<LoadingController>& t) {
    t.Add("LoadingText", &LoadingController::LoadingText)
        .Add("LoadingImage", &LoadingController::LoadingImage);
}

void LoadingController::ToggleLoading(bool loading) {
    GetGameObject().SetActive(loading);
}

void LoadingController::Update() {
    // A fixed step a frame, as the spinner was drawn for 60 frames a second.
    if (LoadingImage) {
        Transform& spinner = LoadingImage->GetTransform();
        spinner.SetLocalRotation(std::fmod(spinner.LocalRotation() - 5.f, 360.f));
    }
    const auto& dots = DATA_TEXT::LOADING_DOTS;
    const double realtime = GameServices::Current().clock.RealtimeSinceStartup();
    const int index = static_cast<int>(static_cast<int64_t>(std::floor(2 * realtime)) % dots.size());
    // The text is rebuilt only when the dots change, so most frames allocate nothing.
    if (index != shownDots_) ShowDots(index);
}

void LoadingController::OnLanguageChanged() {
    if (shownDots_ >= 0) ShowDots(shownDots_);
}

void LoadingController::ShowDots(int index) {
    shownDots_ = index;
    if (LoadingText)
        LoadingText->SetText(std::string(Text(DATA_TEXT::LOADING)) +
                             std::string(Text(DATA_TEXT::LOADING_DOTS[static_cast<size_t>(index)])));
}

DV_REGISTER_COMPONENT(LoadingController);

}  // namespace dv
