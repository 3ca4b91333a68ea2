/*
 * Turns a web reply into a reward or nothing, testing the status, then the JSON shape, the ok flag
 * and the amount.
 */
#include "services/CouponAnswer.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace dv {

std::optional<CouponReward> JudgeCouponAnswer(long status, std::string_view body) {
    if (status < 200 || status > 299) return std::nullopt;
    // With exceptions off, a malformed body comes back as a discarded value instead of throwing.
    const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    const auto ok = doc.find("ok");
    if (ok == doc.end() || !ok->is_boolean() || !ok->get<bool>()) return std::nullopt;
    CouponReward reward;
    // An accepted answer without an amount still gives a reward, of 0.
    if (const auto cash = doc.find("superCash"); cash != doc.end()) {
        if (!cash->is_number()) return std::nullopt;
        reward.SuperCash = cash->get<double>();
        if (!std::isfinite(reward.SuperCash) || reward.SuperCash < 0) return std::nullopt;
    }
    return reward;
}

}  // namespace dv
