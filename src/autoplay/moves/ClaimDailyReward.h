#pragma once

#include "autoplay/Move.h"
#include "engine/Handle.h"

namespace dv {

class BaseDialog;

// The daily reward, claimed the first time the mine's menu offers it on a new day.
class ClaimDailyReward : public Move {
public:
    bool Try(BotContext& bot) override;

private:
    Handle<BaseDialog> seen_;
};

}  // namespace dv
