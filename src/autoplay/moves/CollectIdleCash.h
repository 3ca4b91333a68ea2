#pragma once

#include "autoplay/Move.h"
#include "engine/Handle.h"

namespace dv {

class DialogIdleCash;

// Coming back to the mine offers the cash earned while away: take the
// advert's larger amount when an advert is on offer, else the plain one.
class CollectIdleCash : public Move {
public:
    bool Try(BotContext& bot) override;

private:
    Handle<DialogIdleCash> seen_;  // the offer on screen, once it has had time to grow in
};

}  // namespace dv
