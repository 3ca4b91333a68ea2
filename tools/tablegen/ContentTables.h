#pragma once

#include "data/TableRows.h"

// The hand-designed tables: managers and their effects, items, daily
// rewards, research trees, worker cards, chests and expeditions.
namespace dv::tablegen {

ManagerEntity MakeManagers();
ManagerEffectEntity MakeManagerEffects();
ItemsEntity MakeItems();
DailyRewardEntity MakeDailyRewards();
SkillEntity MakeSkills();
CollectiblesEntity MakeCollectibles();
CollectibleProductionFactorsEntity MakeCollectibleLevels(const CollectiblesEntity& cards);
CollectiblePartsChestsEntity MakeChests();
CollectiblePartsLootTablesEntity MakeLootTables();
ExpeditionEntity MakeExpeditions();

}  // namespace dv::tablegen
