#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ComponentRegistry.h"
#include "services/CouponAnswer.h"
#include "services/WebClient.h"
#include "shell/BaseController.h"

namespace dv {

// The client of the game's own web service, a component of the central game
// object. Requests are form posts to the configured base address; transfers
// move on once a frame and never hold a frame up. When the central object
// goes (a wipe), pending requests go with it and their callbacks never run.
class APIHelper : public BaseController {
public:
    static void Describe(PropertyTable<APIHelper>&) {}

    static constexpr std::string_view COUPON = "coupon.php";
    static constexpr std::string_view INFO_UPDATE = "update.php";
    static constexpr std::string_view INFO_GET_FRIEND = "getInfo.php";

    // False while no base address is configured: nothing can be sent.
    bool Configured() const;
    // The base address followed by `path`, with exactly one slash between.
    std::string Url(std::string_view path) const;
    WebLimits Limits() const;

    // Exactly one of the two runs for every call, a frame later at the
    // earliest: `success` only for an answer that accepts the code
    // (JudgeCouponAnswer), `failed` for anything else, the time-out included.
    void SubmitCouponCode(const std::string& coupon, std::function<void(const CouponReward&)> success,
                          std::function<void()> failed);

    WebClient& Client() { return client_; }

protected:
    void Update() override { client_.Poll(); }
    // Frames only while a request is under way: a quiet client lets a headless run jump.
    double NextFrameNeeded(double now) override { return client_.Pending() ? now : kNoFrameNeeded; }

private:
    WebClient client_;
};

}  // namespace dv
