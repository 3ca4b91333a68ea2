#pragma once

#include "autoplay/Move.h"

namespace dv {

// Buys what adds the most income for its price once the cash is there: a new
// shaft through its buy button, a level through the station's badge (the
// upgrade dialog that opens is worked by LevelUpInDialog).
class BuyBestUpgrade : public Move {
public:
    bool Try(BotContext& bot) override;
};

}  // namespace dv
