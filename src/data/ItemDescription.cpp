/*
 * Builds an item's caption from the fields its type uses, joining formatted numbers with texts
 * from the naming tables; types 2 and 3 and unknown ones give an empty string.
 */
#include "data/ItemDescription.h"

#include "data/NumberFormatter.h"
#include "data/names/DataText.h"

namespace dv {

namespace {

// The loader keeps these indexes in range; a row filled by hand may not.
template <class List>
std::string NameAt(const List& list, int index) {
    // An index outside the list yields an empty name, so the rest of the caption is still built.
    return index >= 0 && index < int(list.size()) ? std::string(Text(list[index])) : std::string();
}

}  // namespace

std::string ItemDescription(const ItemsEntity::Param& item) {
    namespace text = DATA_TEXT::ITEM_DESCRIPTION;
    switch (item.ItemType) {
        case 0:
            return NumberFormatter::MinifyFormat(item.SuperCashAmount) + std::string(Text(text::SUPER_CASH));
        case 1:
            return std::string(Text(text::MULTIPLIER)) +
                   NumberFormatter::MinifyIncomeFactor(item.CompleteIncomeIncreaseFactor) +
                   std::string(Text(text::INCOME)) +
                   NumberFormatter::FormatTimeString(item.ActiveTimeSeconds, false);
        case 4:
            return std::to_string(item.SkillPointAmount) + " " +
                   NameAt(DATA_TEXT::CONTINENT::LIST, item.SkillPathID) + std::string(Text(text::SKILL_POINT));
        // ChestNumber is the count shown, while ChestType is a list index counted from 0.
        case 5:
            return std::to_string(item.ChestNumber) + " " +
                   NameAt(DATA_TEXT::COLLECTIBLES::LIST, item.ChestType) + std::string(Text(text::CHEST));
        default:
            return {};
    }
}

}  // namespace dv
