/*
 * Creates one parent object for the burst and gives each star under it four tweens of equal
 * length: move, spin, shrink and fade. Removing the parent removes the stars, so a single
 * SelfDestroy is enough.
 */
#include "effects/StarBurst.h"

#include <cmath>
#include <numbers>

#include "effects/SelfDestroy.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

namespace dv::StarBurst {

GameObject& Play(GameObject& parent, Vector2 at, const Look& look) {
    World& world = parent.GetWorld();
    Scheduler& scheduler = Scheduler::Of(world);
    GameObject* burst = world.CreateObject("StarBurst", &parent);
    burst->GetTransform().SetLocalPosition({at.x, at.y, 0});
    const float reach = EffectPicture::Length(look.space, look.reachPixels);
    const float starScale = look.scale;
    for (int i = 0; i < look.stars; ++i) {
        // An even fan, every other star a little shorter and smaller, so the ring does not read as a wheel.
        const double angle = 2 * std::numbers::pi * i / look.stars + 0.4;
        // With a reach of 170 pixels, even stars fly 170 and odd ones 119.
        const float near = i % 2 == 0 ? 1.f : 0.7f;
        GameObject& star = EffectPicture::Add(*burst, "Star", kStar, {0, 0}, look.sortingOrder, look.space);
        star.GetTransform().SetLocalScale(starScale * near);
        const Vector3 to{static_cast<float>(std::cos(angle)) * reach * near,
                         static_cast<float>(std::sin(angle)) * reach * near, 0};
        scheduler.LocalMove(star, to, look.seconds).SetEase(Ease::OutQuad);
        scheduler.Rotate(star, i % 2 == 0 ? 180.f : -140.f, look.seconds).SetRelative();
        // The end size leaves out the near factor, so both kinds of star finish equally small: at
        // scale 1, even ones shrink from 1 to 0.3 and odd ones from 0.7 to 0.3.
        scheduler.Scale(star, {0.3f * starScale, 0.3f * starScale}, look.seconds).SetEase(Ease::InQuad);
        EffectPicture::Fade(scheduler, star, 0, look.seconds).SetEase(Ease::InQuad);
    }
    SelfDestroy::Attach(*burst, look.seconds);
    return *burst;
}

}  // namespace dv::StarBurst
