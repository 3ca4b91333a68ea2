#pragma once

#include "autoplay/Move.h"

namespace dv {

// The next continent, bought the moment every mine of the one before is owned
// and that one's cash covers its price: the map opened and the continent's
// price box tapped, which moves to the continent's first mine.
class BuyContinent : public Move {
public:
    bool Try(BotContext& bot) override;
};

}  // namespace dv
