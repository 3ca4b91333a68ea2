#pragma once

#include <optional>

namespace dv {

// Seconds until the mine's idle income pays for `price`, starting from
// `cash`, when that is worth a reminder: more than a minute away and at most
// thirty days. None when it is already affordable, never will be at this rate,
// or falls outside that window.
std::optional<double> ShaftReminderDelay(double cash, double price, double idleCashPerSecond);

}  // namespace dv
