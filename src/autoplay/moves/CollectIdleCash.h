#pragma once

#include "autoplay/moves/CollectBarAdvert.h"

namespace dv {

// The idle cash of the mines not on screen, collected after the collect bar's
// advert once a continent's total is worth it (MapAdvertWorth).
class CollectIdleCash : public CollectBarAdvert {
protected:
    int ContinentWorthIt() const override;
    AdButtonController* ButtonOf(const SideBarCollect& bar, int continent) const override;
    void LogTapped(const BotContext& bot, const SideBarCollect& bar, int continent) const override;
};

}  // namespace dv
