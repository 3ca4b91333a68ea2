#pragma once

#include <optional>
#include <string_view>

namespace dv {

// What the service grants for an accepted coupon.
struct CouponReward {
    double SuperCash = 0;
    bool operator==(const CouponReward&) const = default;
};

// The service's answer to a coupon (docs/formats.md): accepted only on a 2xx
// status with a JSON object whose "ok" is true and whose "superCash", when
// present, is a finite number of at least 0. Anything else (an error page, a
// proxy's or captive portal's 200 page, a cut or malformed body) is a refusal.
std::optional<CouponReward> JudgeCouponAnswer(long status, std::string_view body);

}  // namespace dv
