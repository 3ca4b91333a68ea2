#pragma once

#include "autoplay/Move.h"
#include "engine/Handle.h"

namespace dv {

class BaseDialog;

// The laboratory: unlocked once the Grass cash covers it, then the node of most income per point
// bought whenever the skill points reach one (autoplay/ResearchChoice.h). The way in is the world
// map's laboratory button; in the laboratory the bot picks the tree's tab, taps the node and then
// the panel's button, and leaves it to be closed once nothing more is worth buying.
class Research : public Move {
public:
    bool Try(BotContext& bot) override;

private:
    Handle<BaseDialog> seen_;
};

}  // namespace dv
