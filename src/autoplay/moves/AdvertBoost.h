#pragma once

#include "autoplay/Move.h"

namespace dv {

// The boost button offers an advert that doubles the mine's income for a
// while: watch one whenever less than half an hour of that boost is left,
// asking at most every two minutes of play.
class AdvertBoost : public Move {
public:
    static constexpr double kTopUpBelowSeconds = 30 * 60;
    static constexpr double kAskEverySeconds = 120;

    bool Try(BotContext& bot) override;

private:
    double askedAt_ = -1e9;
    bool inDialog_ = false;  // the boost dialog on screen was opened for an advert
};

}  // namespace dv
