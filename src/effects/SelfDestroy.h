#pragma once

#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/Property.h"
#include "engine/Routine.h"

namespace dv {

// A decoration that removes itself: its object is destroyed `seconds` after
// it first runs. One put away before then (its object hidden) never runs out
// and goes with its parent instead.
class SelfDestroy : public Behaviour {
public:
    static void Describe(PropertyTable<SelfDestroy>& t);

    // Gives `object` a life of `seconds` from now.
    static SelfDestroy& Attach(GameObject& object, double seconds);

    double Seconds() const { return seconds_; }

protected:
    void Start() override;

private:
    Routine Countdown();

    double seconds_ = 1;
};

}  // namespace dv
