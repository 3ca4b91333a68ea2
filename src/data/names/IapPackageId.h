#pragma once

#include <string_view>

// Ids of permanent unlocks, as kept in the saved list of purchased packages.
namespace dv::IAP_PACKAGE_ID {

// Doubles all cash income; unlocked by watching an advert.
inline constexpr std::string_view X2_CASH_INCOME = "x2.cashincome";
inline constexpr std::string_view STARTER_1 = "package.starter1";
// Only ever tested for; nothing records it.
inline constexpr std::string_view GOLD_1 = "package.gold1";

}  // namespace dv::IAP_PACKAGE_ID
