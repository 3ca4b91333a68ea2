#include "services/APIHelper.h"

#include "engine/Log.h"
#include "services/GameServices.h"

namespace dv {

DV_REGISTER_COMPONENT(APIHelper);

bool APIHelper::Configured() const {
    return !GameServices::Current().config.apiBaseUrl.empty();
}

std::string APIHelper::Url(std::string_view path) const {
    std::string url = GameServices::Current().config.apiBaseUrl;
    if (!url.empty() && url.back() != '/') url += '/';
    url += path;
    return url;
}

WebLimits APIHelper::Limits() const {
    const ServiceConfig& config = GameServices::Current().config;
    WebLimits limits;
    limits.timeoutSeconds = config.webTimeoutSeconds;
    limits.caFile = config.caFile;
    return limits;
}

void APIHelper::SubmitCouponCode(const std::string& coupon, std::function<void(const CouponReward&)> success,
                                 std::function<void()> failed) {
    // Without a base address the url is a bare path, which the client refuses
    // on its next poll: the caller hears back the same way as for any failure.
    client_.PostForm(Url(COUPON), {{"data[GiftCode]", coupon}}, Limits(),
                     [success = std::move(success), failed = std::move(failed)](const WebResponse& response) {
                         const auto reward =
                             response.ok ? JudgeCouponAnswer(response.status, response.body) : std::nullopt;
                         if (!response.ok) log::Info("coupon: not delivered ({})", response.error);
                         if (reward) {
                             if (success) success(*reward);
                         } else if (failed) {
                             failed();
                         }
                     });
}

}  // namespace dv
