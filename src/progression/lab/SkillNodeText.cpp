/*
 * Builds the sentence that describes a skill node from its table row and its value. The row's
 * EffectId selects the text, and for some effects ParamY adds the name of a mine, a manager's
 * station or an effect. SkillDetailTextWithNext takes the current value from a SkillTree and
 * appends the next level's value for a bought node. A row or id that cannot be described yields an
 * empty string.
 */
#include "progression/lab/SkillNodeText.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "data/DataManager.h"
#include "data/DataUtils.h"
#include "data/NumberFormatter.h"
#include "data/SkillType.h"
#include "data/TextFormat.h"
#include "data/names/DataConst.h"
#include "data/names/DataText.h"

namespace dv {
namespace {

namespace LAB = DATA_TEXT::LABORATORY;

bool Offers(std::span<const ManagerEffect> effects, int effect) {
    return std::find(effects.begin(), effects.end(), static_cast<ManagerEffect>(effect)) != effects.end();
}

// The station whose manager has `effect`: 0 shaft, 1 warehouse, 2 elevator (the AREA texts' order).
int AreaIndexOfEffect(int effect) {
    // An effect found in neither list counts as the elevator's, so an unknown id is not reported
    // but named as one.
    if (Offers(DATA_CONST::CORRIDOR_EFFECTS, effect)) return 0;
    if (Offers(DATA_CONST::GROUND_EFFECTS, effect)) return 1;
    return 2;
}

// The index is clamped, so a ParamY of 0, which arrives here as -1, names the first area and does
// not make at() throw.
std::string StationManager(int areaIndex) {
    return std::string(Text(DATA_TEXT::AREA.at(static_cast<std::size_t>(std::clamp(areaIndex, 0, 2))))) +
           std::string(Text(LAB::MANAGER));
}

// "{0}x 采矿速度提升" → "采矿速度提升": the effect's name without its amount.
std::string EffectName(int effect) {
    const auto sprite = static_cast<std::size_t>(DataUtils::GetManagerEffect(effect));
    const std::string description(Text(DATA_TEXT::MANAGER_EFFECT_DESCRIPTION.at(sprite)));
    // Only the first blank counts, so each translation must put the amount first with a blank
    // after it. A text without a blank is used whole.
    const std::size_t blank = description.find(' ');
    return blank == std::string::npos ? description : description.substr(blank + 1);
}

std::string MineWord(int mineOrder) {
    // The order counts mines across all continents: if each had 5, order 7 would be the third mine
    // of the second continent. Values outside the range are pulled to the nearest valid index.
    const int continent = std::clamp(mineOrder / MINES_PER_CONTINENT, 0, CONTINENT_COUNT - 1);
    const int mine = std::clamp(mineOrder % MINES_PER_CONTINENT, 0, MINES_PER_CONTINENT - 1);
    return std::string(Text(DATA_TEXT::MINES::CONTINENT_MINES.at(static_cast<std::size_t>(continent))
                                .at(static_cast<std::size_t>(mine)))) +
           std::string(Text(DATA_TEXT::MINES::MINE));
}

}  // namespace

std::string SkillDetailText(const DataTables::SkillRow& row, double value) {
    const int type = row.EffectId;
    // EffectId counts from 1 and NODE_TEXT from 0, so the check must come before the lookup below.
    if (type < 1 || type > static_cast<int>(LAB::NODE_TEXT.size())) return {};
    const TextKey key = LAB::NODE_TEXT[static_cast<std::size_t>(type - 1)];
    const std::string v = NumberFormatter::MinifyIncomeFactor(value);
    switch (static_cast<SkillType>(type)) {
        case SkillType::SingleMineSkillNode:
            return FormatText(key, MineWord(row.ParamY), v);
        case SkillType::ManagerEffect:
            return FormatText(key, EffectName(row.ParamY), StationManager(AreaIndexOfEffect(row.ParamY)), v);
        case SkillType::ManagerEffectDuration:
        case SkillType::ManagerCooldown:
            // ParamY is a ManagerArea: Corridor 1, Ground 2, Elevator 3, in the AREA texts' order.
            return FormatText(key, StationManager(row.ParamY - 1), v);
        default:
            return FormatText(key, v);
    }
}

std::string SkillDetailTextWithNext(const SkillTree& tree, int id) {
    const DataTables::SkillRow* row = tree.Find(id);
    if (!row) return {};
    std::string text = SkillDetailText(*row, tree.CurrentValue(id));
    const std::optional<double> next = tree.NextValue(id);
    // A node not yet bought shows only its CurrentValue, and one without a further level has no
    // next value. The g format drops trailing zeros, so 20.0 reads 20% and 12.50 reads 12.5%.
    if (tree.IsBought(id) && next && !text.empty())
        text += std::string(Text(LAB::NEXT_LEVEL)) + fmt::format("{:g}", *next) + "%";
    return text;
}

}  // namespace dv
