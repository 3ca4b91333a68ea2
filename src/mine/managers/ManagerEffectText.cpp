#include "mine/managers/ManagerEffectText.h"

#include "data/DataUtils.h"
#include "data/NumberFormatter.h"
#include "data/TextFormat.h"
#include "data/names/DataText.h"

namespace dv {

std::string ManagerEffectText(const ManagerEntity::Param& row) {
    const auto sprite = static_cast<size_t>(DataUtils::GetManagerEffect(row.EffectID));
    const TextKey description = DATA_TEXT::MANAGER_EFFECT_DESCRIPTION.at(sprite);
    const double x = row.ValueX;
    // Both in the compact factor form, which rounds to one decimal.
    return FormatText(description, NumberFormatter::MinifyIncomeFactor(x < 1 ? (1 - x) * 100 : x));
}

}  // namespace dv
