/*
 * Rates a worker card for a mine from the card tables and the saved level. Both functions look the
 * level up through SavedLevel, and a missing row gives a neutral result: worth 0, bonus 1.
 */
#include "progression/workshop/CardWorth.h"

#include "data/DataManager.h"

namespace dv {

namespace {

const CollectibleProductionFactorsEntity::Param* SavedLevel(int cardId) {
    const DataTables& tables = DataManager::Instance().Tables();
    const CollectibleSavegame* card = DataManager::Instance().SavegameData().CollectibleSavegames.Find(cardId);
    const auto* levels = tables.CollectibleLevelsDictionary.Find(cardId);
    const auto* const* level = card && card->Level > 0 && levels ? levels->Find(card->Level) : nullptr;
    return level ? *level : nullptr;
}

}  // namespace

double CardIncomeBonus(int cardId, int continent) {
    const auto* const* row = DataManager::Instance().Tables().CollectiblesDictionary.Find(cardId);
    const auto* level = SavedLevel(cardId);
    if (!row || !level) return 1;
    const int effect = (*row)->SecondaryEffectId;
    // Effect 3 reaches every continent, effect 2 just its target. Otherwise the factor stays 1, so
    // a production factor of 4 is worth 4, or 8 with a reaching bonus of 2.
    const bool reaches = effect == 3 || (effect == 2 && (*row)->SecondaryEffectTargetId == continent);
    return reaches ? level->SecondaryEffectFactor : 1;
}

double CardWorth(int cardId, int continent) {
    const auto* level = SavedLevel(cardId);
    return level ? level->ProductionFactor * CardIncomeBonus(cardId, continent) : 0;
}

}  // namespace dv
