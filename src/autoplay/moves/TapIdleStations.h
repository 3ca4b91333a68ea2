#pragma once

#include "autoplay/Move.h"

namespace dv {

// While a station has no manager, nothing runs until the player taps it: a
// digger of an idle shaft, the elevator's cabin when ore waits in a shaft's
// box, a transporter when ore waits at the surface. Stations on screen first;
// otherwise the camera is dragged to the nearest one waiting. While any
// station runs by hand it keeps the bot looking often.
class TapIdleStations : public Move {
public:
    bool Try(BotContext& bot) override;
};

}  // namespace dv
