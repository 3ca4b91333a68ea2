#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dv {

// The answers of the advert bridge, as text messages. A bridge may post from any thread (the phone's SDK
// answers on its own); the advert manager takes them on the main thread between frames, so a reward is
// always granted there. In-process only: nothing outside the program can post.
class AdsAnswerQueue {
public:
    void Post(std::string message) {
        std::lock_guard lock(mutex_);
        messages_.push_back(std::move(message));
    }
    std::vector<std::string> Take() {
        std::lock_guard lock(mutex_);
        return std::exchange(messages_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::string> messages_;
};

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

using AdsAnswerQueuePtr = std::shared_ptr<AdsAnswerQueue>;

}  // namespace dv
