#pragma once

#include "autoplay/Move.h"
#include "engine/Handle.h"

namespace dv {

class BaseDialog;

// The menu's offer of doubled income: one advert doubles every cash income
// for good, so the bot takes it the first time the offer button shows.
class TakeIncomeDouble : public Move {
public:
    bool Try(BotContext& bot) override;

private:
    Handle<BaseDialog> seen_;
};

}  // namespace dv
