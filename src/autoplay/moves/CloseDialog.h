#pragma once

#include "autoplay/Move.h"

namespace dv {

// A dialog no other move has a use for is closed with its close button (or,
// without one, a tap on the shade around it), so the mine behind it can be
// played again.
class CloseDialog : public Move {
public:
    // The dialog's enter animation has to finish before its buttons sit still.
    static constexpr double kSettleSeconds = 0.7;

    bool Try(BotContext& bot) override;
};

}  // namespace dv
