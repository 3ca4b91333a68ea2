#pragma once

#include <string_view>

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

}  // namespace dv::WorkerLooks
