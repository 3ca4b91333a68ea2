/*
 * Runs two endless yoyo tweens on the glow sprite, one on its alpha and one on its scale, both of
 * the same length. Init must hand over the glow before Start runs, or Start returns without making
 * either.
 */
#include "mine/scenery/SunController.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

namespace dv {

void SunController::Init(SpriteRenderer& glow) {
    glow_ = &glow;
    Color clear = glow.Tint();
    clear.a = 0;
    glow.SetTint(clear);
}

void SunController::Start() {
    SpriteRenderer* glow = glow_.Get();
    if (!glow) return;
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    Handle<SpriteRenderer> target(glow);
    fade_ = scheduler.To<float>(
        glow, [target] { return target ? target->Tint().a : 0.f; },
        [target](const float& a) {
            if (!target) return;
            Color c = target->Tint();
            c.a = a;
            target->SetTint(c);
        },
        kGlowAlpha, kBreathSeconds);
    fade_.SetLoops(-1, LoopType::Yoyo);
    // The swell grows from the scale set here, so this comes first: 0.92 up to 1.05 in 2.5 s, then
    // back.
    glow->GetGameObject().GetTransform().SetLocalScale(0.92f);
    swell_ = scheduler.Scale(glow->GetGameObject(), {1.05f, 1.05f}, kBreathSeconds);
    swell_.SetLoops(-1, LoopType::Yoyo);
}

DV_REGISTER_COMPONENT(SunController);

}  // namespace dv
