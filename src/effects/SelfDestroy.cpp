/*
 * Start launches a routine that waits and then destroys the object.
 */
#include "effects/SelfDestroy.h"

#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

namespace dv {

DV_REGISTER_COMPONENT(SelfDestroy);

void SelfDestroy::Describe(PropertyTable<SelfDestroy>& t) {
    t.Add("seconds", &SelfDestroy::seconds_);
}

SelfDestroy& SelfDestroy::Attach(GameObject& object, double seconds) {
    auto* self = object.AddComponent<SelfDestroy>();
    self->seconds_ = seconds;
    return *self;
}

void SelfDestroy::Start() {
    // The wait begins here and not in Attach, so seconds_ already holds the value given by Attach
    // or by the property table.
    Scheduler::Of(GetWorld()).Start(*this, Countdown());
}

Routine SelfDestroy::Countdown() {
    co_await WaitSeconds(seconds_);
    GetWorld().Destroy(&GetGameObject());
}

}  // namespace dv
