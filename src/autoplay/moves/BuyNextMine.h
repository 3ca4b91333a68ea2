#pragma once

#include "autoplay/Move.h"

namespace dv {

// The next mine in order, bought the moment the cash of its continent covers
// its price (the pacing's own rule: docs/balance.md): the world map opened
// from the menu and the area for sale tapped, which moves to the new mine.
class BuyNextMine : public Move {
public:
    bool Try(BotContext& bot) override;
};

}  // namespace dv
