#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "services/AdsBridge.h"
#include "services/AdvertBreak.h"

namespace dv {

class World;

// What the desktop does when the game asks for an advert, from DEEPVEIN_ADVERTS:
//   break   (default) the game's own advert break: a card about one of its features, a few seconds'
//           countdown, then a close button that grants the reward;
//   instant the reward is granted at once (development);
//   decline no answer ever comes, as when a phone's advert is cancelled.
enum class DesktopAdsMode { Break, Instant, Decline };

DesktopAdsMode DesktopAdsModeFromEnvironment();
// An unknown word is the default, with a warning.
DesktopAdsMode ParseDesktopAdsMode(std::string_view word);

// The advert bridge of a machine without the phone's SDK. Permission and consent calls only log; the
// answers go through the same queue the phone's bridge posts to.
class DesktopAdsBridge : public AdsBridge {
public:
    DesktopAdsBridge(World& world, AdsAnswerQueuePtr answers, DesktopAdsMode mode);

    void requestPermission() override;
    void sendAgreed() override;
    void showRewardedVideo(std::string_view placement) override;
    void onLoginSuccess(std::string_view userId) override;
    void OnInsertScreen() override;
    std::string getChannel() override;

    // The break on screen; null when none.
    AdvertBreak* ShowingBreak() const { return break_.Get(); }

private:
    World& world_;
    AdsAnswerQueuePtr answers_;
    DesktopAdsMode mode_;
    Handle<AdvertBreak> break_;
    int breaksShown_ = 0;
};

}  // namespace dv
