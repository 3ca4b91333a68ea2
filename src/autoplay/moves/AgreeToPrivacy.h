#pragma once

#include "autoplay/Move.h"

namespace dv {

// A fresh install opens at the privacy panel: agree, as a new player does.
class AgreeToPrivacy : public Move {
public:
    bool Try(BotContext& bot) override;
};

}  // namespace dv
