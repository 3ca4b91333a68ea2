#pragma once

#include "autoplay/Move.h"

namespace dv {

// In the upgrade dialog the bot opened: one level at a time at ×1, for as
// long as that station's level stays the best buy and the cash is there.
// Anything else leaves the dialog to CloseDialog.
class LevelUpInDialog : public Move {
public:
    bool Try(BotContext& bot) override;
};

}  // namespace dv
