/*
 * Tweens a bar's x between the one it had at Bind and the given open one; before Bind, Open and
 * Close only set the flag.
 */
#include "progression/worldmap/SideBarSlide.h"

#include "engine/Behaviour.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"

namespace dv {

void SideBarSlide::Bind(Behaviour& owner, RectTransform* bar, float openX) {
    owner_ = &owner;
    bar_ = bar;
    restingX_ = bar ? bar->AnchoredPosition().x : 0;
    openX_ = openX;
}

void SideBarSlide::Open() {
    // Set as the slide starts, not when it ends, so a tap halfway already sees the new state.
    open_ = true;
    SlideTo(openX_);
}

void SideBarSlide::Close() {
    open_ = false;
    SlideTo(restingX_);
}

void SideBarSlide::SlideTo(float x) {
    RectTransform* bar = bar_.Get();
    if (!bar || !owner_) return;
    Scheduler& scheduler = Scheduler::Of(owner_->GetWorld());
    // A tap during the slide turns it round from where the bar is.
    scheduler.KillTweensOf(*bar);
    // The tween outlives this call, so its functions hold a handle they can test, not a raw
    // pointer.
    Handle<RectTransform> handle(bar);
    tween_ = scheduler.To<float>(
        bar, [handle] { return handle ? handle->AnchoredPosition().x : 0.f; },
        [handle](const float& value) {
            if (handle) handle->SetAnchoredPosition({value, handle->AnchoredPosition().y});
        },
        x, kTweenTime);
}

}  // namespace dv
