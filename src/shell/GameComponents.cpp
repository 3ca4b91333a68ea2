#include "shell/GameComponents.h"

namespace dv {

std::vector<GameComponents::Binder>& GameComponents::Binders() {
    // A function-local list: registrations run from static initialisers in any order.
    static std::vector<Binder> binders;
    return binders;
}

bool GameComponents::Add(Binder bind) {
    Binders().push_back(std::move(bind));
    return true;
}

void GameComponents::BindAll(GameController& game) {
    for (const Binder& bind : Binders()) bind(game);
}

}  // namespace dv
