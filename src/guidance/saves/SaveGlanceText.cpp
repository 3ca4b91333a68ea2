#include "guidance/saves/SaveGlanceText.h"

#include "data/CoinType.h"
#include "data/NumberFormatter.h"
#include "data/TextFormat.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"

namespace dv {

std::string PlayTimeText(const DataManager::SaveGlance& glance) {
    // Durations end in a space for the labels that show them alone; here a comma may follow.
    std::string text = NumberFormatter::FormatTimeString(glance.playTime, false);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string CashText(const DataManager::SaveGlance& glance) {
    const CoinType coin = CONTINENT_COINS[ContinentOrGrass(glance.continent)].cash;
    return std::string(DATA_RESOURCES::TEXT_SPRITE::SPRITE[static_cast<size_t>(coin)]) +
           NumberFormatter::MinifyFormat(glance.cash);
}

}  // namespace dv
