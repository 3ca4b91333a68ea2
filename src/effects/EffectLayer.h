#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector.h"

namespace dv {

class World;

// The layer a scene's rewards are shown on: a full-screen object on the
// interface canvas that reward pop-ups and flying coins are put under (the
// shell finds it by its tag, TAG::EFFECT, which the newest layer of the world
// holds). Every scene that pays rewards carries one. What goes under it draws from
// kSortingOrder up, above the dialogs (500), so a reward earned in a dialog
// shows over that dialog, and below the toast (900).
class EffectLayer : public Behaviour {
public:
    static constexpr int kSortingOrder = 800;

    // The scene's layer, or null in a scene without one.
    static EffectLayer* Of(const World& world);

    // A point of the world as a point of this layer (canvas pixels from the
    // bottom-left corner), where the scene's camera shows it now.
    Vector2 FromWorld(Vector2 world) const;
    // Whether the camera shows that point of the world now.
    bool Shows(Vector2 world) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace dv
