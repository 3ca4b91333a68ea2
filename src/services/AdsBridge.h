#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/AdsAnswerQueue.h"

namespace dv {

// The phone's advert, consent and permission SDK, as the game calls it. Method names follow the calls
// the Android side exposes (docs/android.md). A watched advert is answered by one message on the
// queue given at creation; an advert that fails, is cancelled or is not finished gets no answer.
class AdsBridge {
public:
    virtual ~AdsBridge() = default;

    virtual void requestPermission() = 0;
    virtual void sendAgreed() = 0;
    virtual void showRewardedVideo(std::string_view placement) = 0;
    virtual void onLoginSuccess(std::string_view userId) = 0;
    virtual void OnInsertScreen() = 0;
    virtual std::string getChannel() = 0;
};

}  // namespace dv
