#pragma once

#ifdef DEEPVEIN_DEVELOPER_TOOLS

namespace dv {

// Aids for working on the game, in debug builds only. All off unless asked
// for, so tests, screenshots and the bot see the game a player gets.
struct DeveloperOptions {
    bool tools = false;       // --developer: the cash and super-cash fields in the mine
    bool videoAd = false;     // --developer-video-ad: the advert-recording button
    bool fastLevels = false;  // --developer-fast-levels: every level-up climbs 40 or 50 levels
    bool operator==(const DeveloperOptions&) const = default;
};

}  // namespace dv

#endif
