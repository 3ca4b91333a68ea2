/*
 * Show either writes a new amount at once or hands it to a tween whose steps go through Write,
 * which keeps shown_ and the label's text together.
 */
#include "effects/CountUp.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

namespace dv {

// From 100 to 150 the share is 0.5, giving 0.8 + 1.4 * 0.5 = 1.5 s; a gain that doubles the
// amount, or a start from zero, takes 2.2 s.
double CountUp::Seconds(double shown, double amount) {
    const double share = shown > 0 ? std::min((amount - shown) / shown, 1.0) : 1.0;
    return kShortestSeconds + (kLongestSeconds - kShortestSeconds) * std::max(share, 0.0);
}

void CountUp::SetLabel(RichTextLabel* label) {
    label_ = label;
    if (shown_) Write(*shown_);
}

void CountUp::Show(double amount) {
    counting_.Kill();
    RichTextLabel* label = label_.Get();
    // Written as a negated comparison, so a NaN amount is also written directly instead of being
    // tweened.
    if (!label || !shown_ || !(amount > *shown_)) {
        Write(amount);
        return;
    }
    Scheduler& scheduler = Scheduler::Of(label->GetWorld());
    const double seconds = Seconds(*shown_, amount);
    counting_ = scheduler
                    .To<double>(
                        owner_, [this] { return shown_.value_or(0); }, [this](const double& v) { Write(v); },
                        amount, seconds)
                    .SetEase(Ease::InOutQuad);
    if (swelling_.IsPlaying()) return;
    GameObject& counter = label->GetGameObject();
    counter.GetTransform().SetLocalScale(1.f);
    swelling_ = scheduler.Scale(counter, {kSwell, kSwell}, kShortestSeconds / 4).SetLoops(2, LoopType::Yoyo);
}

void CountUp::Write(double amount) {
    shown_ = amount;
    if (RichTextLabel* label = label_.Get()) label->SetText(format_(amount));
}

}  // namespace dv
