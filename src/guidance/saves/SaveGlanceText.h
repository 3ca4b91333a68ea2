#pragma once

#include <string>

#include "data/DataManager.h"

namespace dv {

// The play time and the cash icon and amount of a saved game, as the list of
// kept copies and the import's question show them ({0} and {1} of their texts).
std::string PlayTimeText(const DataManager::SaveGlance& glance);
std::string CashText(const DataManager::SaveGlance& glance);

}  // namespace dv
