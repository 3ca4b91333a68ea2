#pragma once

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "shell/GameController.h"

namespace dv {

// The central game object owns components that feature folders build (the
// boosts, the laboratory…), but the shell must not name a feature. Each such
// component registers, from its own .cpp, how the central object finds it
// among its children: the object binds them all when it wakes.
class GameComponents {
public:
    using Binder = std::function<void(GameController&)>;

    static bool Add(Binder bind);
    static void BindAll(GameController& game);

private:
    static std::vector<Binder>& Binders();
};

// In the component's .cpp, beside DV_REGISTER_COMPONENT:
//   DV_GAME_COMPONENT(BoostController);
// fills GameController::BoostController (the field is named as its type).
#define DV_GAME_COMPONENT(Type)                                                          \
    [[maybe_unused]] static const bool dv_game_component_##Type =                        \
        ::dv::GameComponents::Add([](::dv::GameController& game) {                       \
            game.Type = game.GetGameObject().GetComponentInChildren<::dv::Type>(true); \
        })

}  // namespace dv
