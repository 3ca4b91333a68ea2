#pragma once

#include "autoplay/Move.h"

namespace dv {

// Every chest held is opened at once: the mine's chest button, a tap on the
// chest in the middle of the row, then the skip button until the cards lie in
// their slots and the row is back (the dialog closes after the last chest).
class OpenChests : public Move {
public:
    bool Try(BotContext& bot) override;
};

}  // namespace dv
