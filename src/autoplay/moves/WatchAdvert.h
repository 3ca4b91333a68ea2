#pragma once

#include "autoplay/Move.h"

namespace dv {

// An advert the bot asked for plays as the desktop's advert break: wait out
// its countdown, then close it to collect the reward. While it runs nothing
// else can be tapped.
class WatchAdvert : public Move {
public:
    bool Try(BotContext& bot) override;
};

}  // namespace dv
