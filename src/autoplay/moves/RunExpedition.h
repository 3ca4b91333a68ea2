#pragma once

#include "autoplay/Move.h"
#include "engine/Handle.h"

namespace dv {

class BaseDialog;

// Expeditions: the mine's expedition button shows while none runs or one has
// come home. The bot collects a completed one and starts the offered
// expedition of the best rarity (the most reward slots among equals).
class RunExpedition : public Move {
public:
    // A look at the expedition button at most this often, so an offer it
    // cannot take does not keep the mine waiting.
    static constexpr double kAskEverySeconds = 60;

    bool Try(BotContext& bot) override;

private:
    double askedAt_ = -1e9;
    Handle<BaseDialog> seen_;
};

}  // namespace dv
