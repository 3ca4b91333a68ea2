/*
 * Creates small stars at random points of a box and fades each one's alpha back and forth. Place
 * draws the position, scale, duration and first alpha from the caller's random source and stores
 * what Start later reads to build the tween, so a component added without Place has no star and
 * stays idle.
 */
#include "mine/StarTwinkle.h"

#include "data/names/DataResources.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "mine/MineLayout.h"

namespace dv {

namespace {
// The picture is a bright 64 px star; at full size it would outshine the ore.
constexpr float kMinScale = 0.35f;
// On the 64 px picture the two scales give stars of about 22 to 38 px.
constexpr float kMaxScale = 0.6f;
}  // namespace

StarTwinkle& StarTwinkle::Place(GameObject& parent, float x, float y, float width, float height, int order,
                                Random& random) {
    GameObject& object = MineLayout::AddSprite(parent, "Star", DATA_RESOURCES::IMAGE::EFFECT_STAR_TWINKLE,
                                               x + random.Between(0.f, width), y + random.Between(0.f, height),
                                               order);
    object.GetTransform().SetLocalScale(random.Between(kMinScale, kMaxScale));
    auto* twinkle = object.AddComponent<StarTwinkle>();
    SpriteRenderer* star = object.GetComponent<SpriteRenderer>();
    twinkle->star_ = star;
    twinkle->seconds_ = random.Between(kMinSeconds, kMaxSeconds);
    // Each starts part-way through its fade, so a row does not light up at once.
    Color start = star->Tint();
    start.a = random.Value();
    star->SetTint(start);
    return *twinkle;
}

void StarTwinkle::Start() {
    SpriteRenderer* star = star_.Get();
    if (!star) return;
    Handle<SpriteRenderer> target(star);
    // The first leg heads for the farther end, so even the shortest swing covers about half the
    // range: a star starting at 0.7 fades to 0, one at 0.3 brightens to 1. The setter checks the
    // handle because the renderer may be gone when it runs.
    fade_ = Scheduler::Of(GetWorld()).To<float>(
        star, [target] { return target ? target->Tint().a : 0.f; },
        [target](const float& a) {
            if (!target) return;
            Color c = target->Tint();
            c.a = a;
            target->SetTint(c);
        },
        star->Tint().a > 0.5f ? 0.f : 1.f, seconds_);
    fade_.SetLoops(-1, LoopType::Yoyo);
}

DV_REGISTER_COMPONENT(StarTwinkle);

}  // namespace dv
