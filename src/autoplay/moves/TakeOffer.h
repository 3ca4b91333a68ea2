#pragma once

#include "autoplay/Move.h"
#include "engine/Handle.h"

namespace dv {

class BaseDialog;

// The offers that come by themselves: the idle cash on coming back to the
// mine, and the investor, whose button shows now and then (tapping it opens
// his offer). Each is taken with its advert when an advert is on offer, else
// with the plain button.
class TakeOffer : public Move {
public:
    bool Try(BotContext& bot) override;

private:
    Handle<BaseDialog> seen_;  // the offer on screen, once it has had time to grow in
};

}  // namespace dv
