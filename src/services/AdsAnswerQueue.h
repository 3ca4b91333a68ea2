#pragma once

#include <memory>
#include <mutex>
#include <string>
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
    bool Empty() const {
        std::lock_guard lock(mutex_);
        return messages_.empty();
    }
    std::vector<std::string> Take() {
        std::lock_guard lock(mutex_);
        return std::exchange(messages_, {});
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> messages_;
};

using AdsAnswerQueuePtr = std::shared_ptr<AdsAnswerQueue>;

}  // namespace dv
