#pragma once

#include "autoplay/Move.h"

namespace dv {

// In a station's manager dialog: when the station has no manager yet and the
// hire is worth it, tap the hire button (the new manager takes the station).
// Anything else leaves the dialog to CloseDialog.
class HireInManagerDialog : public Move {
public:
    bool Try(BotContext& bot) override;
};

}  // namespace dv
