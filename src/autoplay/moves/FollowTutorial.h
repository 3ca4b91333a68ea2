#pragma once

#include <array>

#include "autoplay/Move.h"
#include "data/TutorialType.h"

namespace dv {

// A new player does what the guide shows: reads the guide's lines and taps
// on through them, then taps what an arrow points at (dragging the camera to
// it first when it is off screen). It logs each step as it shows and as it is
// done, so a run tells how long each took.
class FollowTutorial : public Move {
public:
    // A line is read this long once it is whole before the tap that moves on.
    static constexpr double kReadSeconds = 1.0;

    bool Try(BotContext& bot) override;

private:
    enum class Seen { Not, Shown, Done };
    void Log(BotContext& bot);

    std::array<Seen, TUTORIAL_COUNT> seen_{};
};

}  // namespace dv
