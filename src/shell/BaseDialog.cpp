/*
 * Runs the shared life of a dialog: finding its frame and content, wiring the controls that close
 * it and animating its entrance. OnShow activates the object, reports to the DialogController,
 * clears any earlier animation and then starts up to three tweens side by side; OnHide deactivates
 * the object and reports back. The lazily found parts and the three tween members are shared by
 * these methods.
 */
#include "shell/BaseDialog.h"

#include "data/names/DataResources.h"
#include "engine/Color.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/AudioController.h"
#include "shell/BackgroundDialog.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"

namespace dv {
namespace {

constexpr Color kClear{0, 0, 0, 0};

}  // namespace

DV_REGISTER_COMPONENT(BaseDialog);

bool BaseDialog::isShowing() const {
    return GetGameObject().ActiveSelf();
}

void BaseDialog::setShowing(bool showing) {
    GetGameObject().SetActive(showing);
}

void BaseDialog::Awake() {
    BackgroundDialog* background = Background();
    if (!background) return;
    // Through the virtual call, so a dialog's own hide runs.
    if (auto* close = background->ButtonClose.Get()) close->AddListener(this, [this] { OnHide(); });
    if (auto* shade = background->BackgroundBlur.Get()) shade->AddListener(this, [this] { OnHide(); });
}

void BaseDialog::OnEnable() {
    GetGameObject().SetAsLastSibling();
}

// Searches the children once, inactive ones included, and keeps both parts. The flag is set even
// when nothing is found, so a frame or content added after the first call is not picked up.
BackgroundDialog* BaseDialog::Background() {
    if (!partsFound_) {
        partsFound_ = true;
        background_ = GetGameObject().GetComponentInChildren<BackgroundDialog>(true);
        content_ = GetGameObject().GetComponentInChildren<ContentDialog>(true);
    }
    return background_.Get();
}

// Called for its side effect: the first Background() call fills content_ as well.
ContentDialog* BaseDialog::Content() {
    Background();
    return content_.Get();
}

// Killing a tween can leave its target halfway, so the shade is set back to clear and both scales
// to their resting size. The frame rests at BackgroundScale(), the content at 1.
void BaseDialog::StopAllTweens() {
    backgroundTween_.Kill();
    contentTween_.Kill();
    shadeTween_.Kill();
    if (BackgroundDialog* background = Background()) {
        if (auto* shade = background->BackgroundBlur.Get())
            if (Image* image = shade->TargetGraphic()) image->SetColor(kClear);
        if (GameObject* group = background->BackgroundGroup.Get())
            group->GetTransform().SetLocalScale(BackgroundScale());
    }
    if (ContentDialog* content = Content()) content->GetTransform().SetLocalScale(1.f);
}

void BaseDialog::OnShow() {
    setShowing(true);
    // Shown again while still up, it comes to the top as a newly shown one does.
    GetGameObject().SetAsLastSibling();
    if (DialogController* controller = GetDialogController()) controller->OnDialogShow(*this);
    if (GameController* game = GetGameController(); game && game->AudioController)
        game->AudioController->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_XUATHIENPOPUP);
    // Must come before the new start values are set, since it resets the same scales and colour
    // and ends tweens that would compete with the new ones.
    StopAllTweens();

    Scheduler& scheduler = Scheduler::Of(GetWorld());
    const float a = OnShowScaleAmount();
    const float b = BackgroundScale();
    if (BackgroundDialog* background = Background()) {
        if (GameObject* group = background->BackgroundGroup.Get()) {
            // With the default a = 0.05 and b = 1 the frame goes 0.95, 1.05, 1. An override of b =
            // 2 gives 1.9, 2.1, 2, so the bounce stays in proportion. The two steps take 0.4 s
            // together, as long as the shade's fade.
            group->GetTransform().SetLocalScale((1 - a) * b);
            Sequence grow = scheduler.NewSequence(this);
            grow.Append(scheduler.Scale(*group, Vector2{(1 + a) * b, (1 + a) * b}, kGrowSeconds))
                .Append(scheduler.Scale(*group, Vector2{b, b}, kGrowSeconds));
            backgroundTween_ = grow;
        }
        if (auto* shade = background->BackgroundBlur.Get()) {
            if (Image* image = shade->TargetGraphic()) {
                image->SetColor(kClear);
                Handle<Image> target(image);
                shadeTween_ = scheduler.To<Color>(
                    image, [target] { return target->GetColor(); },
                    [target](const Color& c) { target->SetColor(c); }, Color{0, 0, 0, kShadeAlpha},
                    kShadeSeconds);
            }
        }
    }
    if (ContentDialog* content = Content()) {
        GameObject& object = content->GetGameObject();
        object.GetTransform().SetLocalScale(1 - a);
        Sequence grow = scheduler.NewSequence(this);
        grow.Append(scheduler.Scale(object, Vector2{1 + a, 1 + a}, kGrowSeconds))
            .Append(scheduler.Scale(object, Vector2{1, 1}, kGrowSeconds));
        contentTween_ = grow;
    }
}

void BaseDialog::OnHide() {
    setShowing(false);
    if (DialogController* controller = GetDialogController()) controller->OnDialogHide(*this);
}

}  // namespace dv
