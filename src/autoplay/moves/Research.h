#pragma once

#include "autoplay/Move.h"
#include "engine/Handle.h"

namespace dv {

class BaseDialog;

// The laboratory: unlocked once the Grass cash covers it, then the node of most income per point
// bought whenever the skill points reach one, and points bought for a continent's cash while one
// costs at most a tenth of it (autoplay/ResearchChoice.h). The way in is the world map's laboratory
// button; in the laboratory the bot picks the tree's tab, taps the node and then the panel's button,
// goes to the skill-point shop through the points' button, and leaves each to be closed once
// nothing more is worth buying.
class Research : public Move {
public:
    bool Try(BotContext& bot) override;

private:
    Handle<BaseDialog> seen_;
};

}  // namespace dv
