#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseController.h"

namespace dv {

class GameObject;
class RichTextLabel;

// The "Loading ..." overlay over everything, on the overlay's own object:
// while shown, the spinner turns and the dots cycle every half second.
class LoadingController : public BaseController {
public:
    static void Describe(PropertyTable<LoadingController>& t);

    void ToggleLoading(bool loading);

    Handle<RichTextLabel> LoadingText;
    Handle<GameObject> LoadingImage;

protected:
    void Update() override;
    // The spinner and the dots are only shown: a frame that is drawn runs the pass.
    double NextFrameNeeded(double /*now*/) override { return kNoFrameNeeded; }
    void OnLanguageChanged() override;

private:
    void ShowDots(int index);

    int shownDots_ = -1;
};

}  // namespace dv
