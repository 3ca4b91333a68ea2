#pragma once

#include "autoplay/Move.h"
#include "engine/Handle.h"

namespace dv {

class BaseDialog;

// The item shop: use an owned boost while none runs, else buy the item that
// brings the most cash for its super cash (ShopChoice), asking at most every
// few minutes of play.
class ShopForBoost : public Move {
public:
    static constexpr double kAskEverySeconds = 300;
    // Drags of the list toward a row below the fold before giving up on it.
    static constexpr int kMostScrolls = 4;

    bool Try(BotContext& bot) override;

private:
    bool Leave();

    double askedAt_ = -1e9;
    bool inShop_ = false;  // the shop on screen was opened for this
    bool buying_ = false;  // the confirmation on screen is for the item chosen
    int scrolls_ = 0;
    Handle<BaseDialog> seen_;
};

}  // namespace dv
