#pragma once

#include <functional>
#include <string_view>

#include "data/ManagerArea.h"

namespace dv {
class Object;
}

namespace dv::WorkerLooks {

// The skin index k of a worker card (its identifier modulo 10; 0 without a
// card). Anything outside 0..9 — a negative or corrupt identifier — is read
// modulo 10 into range, so a worker is never drawn without a skin.
int SkinIndex(int cardId);
std::string_view Skin(int k);

// What a digger swings: a pickaxe for the commons, a shovel for the rares,
// a drill from epic on.
std::string_view DigAnimation(int k);

// A transporter's cart goes with its rarity, and so do its two animations.
struct TransporterPair {
    std::string_view idle;
    std::string_view walk;
};
TransporterPair TransporterAnimations(int k);

// The card the station's workers wear: its active worker card (0 before a
// game is loaded).
int ActiveCard(ManagerArea area);
// Dresses a worker in its station's active card now and again whenever the
// active cards change, for as long as `owner` lives.
void WearActiveCard(const Object& owner, ManagerArea area, std::function<void(int card)> apply);

}  // namespace dv::WorkerLooks
