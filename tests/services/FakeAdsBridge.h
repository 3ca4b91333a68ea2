#pragma once

#include <string>
#include <vector>

#include "services/AdsBridge.h"

namespace dv::test {

// Records what the game asked of the advert bridge; the test says when (and whether) an advert was
// watched, and the answer then comes the way the phone's does, on the answer queue.
class FakeAdsBridge : public AdsBridge {
public:
    explicit FakeAdsBridge(AdsAnswerQueuePtr answers) : answers_(std::move(answers)) {}

    void requestPermission() override { calls.push_back("requestPermission"); }
    void sendAgreed() override { calls.push_back("sendAgreed"); }
    void showRewardedVideo(std::string_view placement) override { placements.emplace_back(placement); }
    void onLoginSuccess(std::string_view userId) override {
        calls.push_back("onLoginSuccess " + std::string(userId));
    }
    void OnInsertScreen() override { calls.push_back("OnInsertScreen"); }
    std::string getChannel() override { return "test"; }

    // The player watched the advert to its end.
    void Deliver() { answers_->Post("1"); }

    std::vector<std::string> calls;
    std::vector<std::string> placements;

private:
    AdsAnswerQueuePtr answers_;
};

}  // namespace dv::test
