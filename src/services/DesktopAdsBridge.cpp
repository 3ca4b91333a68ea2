/*
 * Answers the game's advert and consent calls on a machine without a phone SDK. The mode is fixed
 * at construction, and showRewardedVideo branches on it. A granted advert reaches the game through
 * the shared answer queue, either posted here at once or left to the AdvertBreak, which is given
 * the same queue. The remaining calls log, do nothing or return a constant.
 */
#include "services/DesktopAdsBridge.h"

#include <cstdlib>

#include "engine/Log.h"
#include "services/AdvertBreak.h"

namespace dv {

// The empty word counts as Break without a warning, so leaving the variable unset is a normal
// setup and not a mistake to report.
DesktopAdsMode ParseDesktopAdsMode(std::string_view word) {
    if (word.empty() || word == "break") return DesktopAdsMode::Break;
    if (word == "instant") return DesktopAdsMode::Instant;
    if (word == "decline") return DesktopAdsMode::Decline;
    log::Warn("DEEPVEIN_ADVERTS={} is not break, instant or decline; showing advert breaks", word);
    return DesktopAdsMode::Break;
}

DesktopAdsMode DesktopAdsModeFromEnvironment() {
    const char* word = std::getenv("DEEPVEIN_ADVERTS");
    // getenv gives null for an unset variable, and a string_view must not be built from null,
    // hence the empty string.
    return ParseDesktopAdsMode(word ? word : "");
}

DesktopAdsBridge::DesktopAdsBridge(World& world, AdsAnswerQueuePtr answers, DesktopAdsMode mode)
    : world_(world), answers_(std::move(answers)), mode_(mode) {}

void DesktopAdsBridge::requestPermission() {
    log::Info("ads: permissions asked for (nothing to ask on the desktop)");
}

void DesktopAdsBridge::sendAgreed() {
    log::Info("ads: the player agreed to the privacy policy");
}

void DesktopAdsBridge::showRewardedVideo(std::string_view placement) {
    log::Info("ads: advert for placement {}", placement);
    switch (mode_) {
        // The answer is posted before this call returns, so the caller must have its pending
        // reward in place before it asks.
        case DesktopAdsMode::Instant:
            answers_->Post("watched");
            return;
        case DesktopAdsMode::Decline:
            return;
        case DesktopAdsMode::Break:
            // One break at a time; a second request while it runs is answered by the same break, and the
            // advert manager already replaced the pending reward.
            if (!break_) break_ = AdvertBreak::Open(world_, answers_, breaksShown_++);
            return;
    }
}

void DesktopAdsBridge::onLoginSuccess(std::string_view userId) {
    log::Info("ads: user {}", userId);
}

void DesktopAdsBridge::OnInsertScreen() {}

std::string DesktopAdsBridge::getChannel() {
    return "desktop";
}

}  // namespace dv
