#pragma once

#include "autoplay/Move.h"

namespace dv {

class AdButtonController;
class SideBarCollect;

// One of the world map's continent adverts in the collect bar (collect the
// idle cash, boost all mines), taken when a continent is worth it: the bot
// opens the map and the bar, scrolls the bar to the continent's button and
// taps it. Asks at most every half hour of play; a finger still busy with the
// move before does not use up the half hour.
class CollectBarAdvert : public Move {
public:
    bool Try(BotContext& bot) final;

    static constexpr double kAskEverySeconds = 1800;

protected:
    // The owned continent the advert is worth it for now, or -1.
    virtual int ContinentWorthIt() const = 0;
    virtual AdButtonController* ButtonOf(const SideBarCollect& bar, int continent) const = 0;
    // Logs the tap as a bot event.
    virtual void LogTapped(const BotContext& bot, const SideBarCollect& bar, int continent) const = 0;

private:
    double nextAsk_ = 0;
    int continent_ = -1;  // the continent on its way to the advert
};

}  // namespace dv
