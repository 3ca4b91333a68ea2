#pragma once

#include "autoplay/Move.h"
#include "engine/Handle.h"

namespace dv {

class BaseDialog;

// Expeditions: the mine's expedition button shows while none runs or one has
// come home. The bot collects a completed one and starts the offered
// expedition of the best rarity (the most reward slots among equals). While
// one runs it goes through the world map to boost it whenever the cooldown
// allows (the advert's hour when there is one, else the free half hour).
class RunExpedition : public Move {
public:
    // A look at the expedition button at most this often, so an offer it
    // cannot take does not keep the mine waiting.
    static constexpr double kAskEverySeconds = 60;
    // A trip to the map for a boost at most this often: a boost that could not be
    // made does not send the bot back and forth.
    static constexpr double kBoostEverySeconds = 600;
    // Drags of the offer list toward the best card before another is taken.
    static constexpr int kMostScrolls = 3;

    bool Try(BotContext& bot) override;

private:
    bool Open(BotContext& bot);

    double askedAt_ = -1e9;
    double boostAskedAt_ = -1e9;
    int scrolls_ = 0;
    Handle<BaseDialog> seen_;
};

}  // namespace dv
