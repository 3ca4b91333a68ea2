#pragma once

namespace dv {

class BotContext;

// One thing a player does in the game. The bot asks its moves in order of
// urgency each time it thinks; the first that acts (a tap, a drag, or a
// deliberate wait) ends that round.
class Move {
public:
    virtual ~Move() = default;
    virtual bool Try(BotContext& bot) = 0;
};

}  // namespace dv
