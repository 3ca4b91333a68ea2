#include "mine/scenery/StarTwinkle.h"

#include <cmath>
#include <numbers>

#include "data/names/DataResources.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

namespace dv {

namespace {
// The picture is a bright 64 px star; at full size it would outshine the ore.
constexpr float kMinScale = 0.35f;
constexpr float kMaxScale = 0.6f;
}  // namespace

StarTwinkle& StarTwinkle::Place(GameObject& parent, float x, float y, float width, float height, int order,
                                Random& random) {
    GameObject* object = parent.GetWorld().CreateObject("Star", &parent);
    object->GetTransform().SetLocalPosition(
        {x + random.Between(0.f, width), y + random.Between(0.f, height)});
    object->GetTransform().SetLocalScale(random.Between(kMinScale, kMaxScale));
    auto* star = object->AddComponent<StarTwinkle>();
    star->SetSprite(std::string(DATA_RESOURCES::IMAGE::EFFECT_STAR_TWINKLE));
    star->SetSortingOrder(order);
    star->seconds_ = random.Between(kMinSeconds, kMaxSeconds);
    star->phase_ = random.Value();
    return *star;
}

float StarTwinkle::Glow(double now) const {
    const double cycles = now / (2.0 * seconds_) + phase_;
    // Eased at both ends, so a star lingers a moment when fully lit and when gone.
    return static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * (cycles - std::floor(cycles))));
}

void StarTwinkle::Draw(Painter& painter, const DrawContext& context, const Affine2& localToScreen) const {
    const Scheduler* scheduler = Scheduler::Find(GetWorld());
    Color tint = Tint();
    tint.a *= Glow(scheduler ? scheduler->Now() : 0.0);
    DrawTinted(painter, context, localToScreen, tint);
}

DV_REGISTER_COMPONENT(StarTwinkle);

}  // namespace dv
