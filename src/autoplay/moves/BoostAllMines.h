#pragma once

#include "autoplay/moves/CollectBarAdvert.h"

namespace dv {

// The collect bar's boost-all advert, once what it adds to a continent's mines
// not on screen is worth it (MapAdvertWorth): an advert boost doubles a mine's
// idle earning while it runs, so the gain is each such mine's idle income over
// the boost time the advert adds to it. The mine on screen is left out: the
// boost button's own advert (AdvertBoost) keeps that one running.
class BoostAllMines : public CollectBarAdvert {
public:
    // What the advert would add to the continent's idle earning, in its cash.
    static double Gain(int continent);

protected:
    int ContinentWorthIt() const override;
    AdButtonController* ButtonOf(const SideBarCollect& bar, int continent) const override;
    void LogTapped(const BotContext& bot, const SideBarCollect& bar, int continent) const override;
};

}  // namespace dv
