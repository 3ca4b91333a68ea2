#include "shell/ShaftReminder.h"

#include "data/names/Const.h"

namespace dv {

std::optional<double> ShaftReminderDelay(double cash, double price, double idleCashPerSecond) {
    constexpr double kMinSeconds = 60;
    if (idleCashPerSecond == 0 || price < cash) return std::nullopt;
    const double seconds = (price - cash) / idleCashPerSecond;
    // Written so that a NaN (a damaged rate) also sends nothing.
    if (!(seconds > kMinSeconds && seconds <= static_cast<double>(CONST::IDLE_MAX_SECONDS)))
        return std::nullopt;
    return seconds;
}

}  // namespace dv
