/*
 * Names the game's dialogs and maps each id to its template and, for the dialogs shared by
 * stations, to a station and an object name. The enum value is the index into the table, so both
 * lists must keep the same order. DialogController uses the same index for its cache.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "data/ManagerArea.h"

namespace dv {

// Every dialog the registry can hand out. The manager and upgrade dialogs
// exist once per station kind and share one template each.
enum class DialogId {
    // Values run from 0 without gaps; an explicit number on one of them would break the lookup by
    // index.
    DialogIdleCash,
    DialogInvester,
    DialogManagerCorridor,
    DialogManagerElevator,
    DialogManagerGround,
    DialogManagerSell,
    DialogUpgradeCorridor,
    DialogUpgradeElevator,
    DialogUpgradeGround,
    DialogMineOverview,
    DialogSetting,
    Dialogx2AdBoost,
    DialogDailyReward,
    DialogFriend,
    DialogRanking,
    DialogShop,
    DialogSuperShop,
    DialogNotEnoughSuperCash,
    DialogConfirmPurchase,
    DialogBoostOverview,
    DialogCoupon,
    DialogPrestige,
    DialogIAPContent,
    DialogResetSkill,
    DialogSkillShop,
    DialogChestShop,
    DialogChestConfirm,
    ResearchLaboratory,
    WorkShop,
    OpenChest,
    Expedition,
    ExpeditionDetail,
    DialogExpeditionBoost,
    DialogWSInfo,
    DialogExpInfo,
    DialogProfile,
    DialogKeptSaves,
    DialogSaveTransfer,
};

// Taken from the last enumerator, now 37 + 1 = 38. A dialog added after it must be named here
// instead.
inline constexpr size_t DIALOG_COUNT = static_cast<size_t>(DialogId::DialogSaveTransfer) + 1;

// One registry entry: the template under "Prefabs/Dialog/", and for the
// per-station dialogs the station and the name their object gets.
struct DialogEntry {
    std::string_view templateName;
    // None marks a dialog without a station; createDialog then leaves its object's name alone.
    ManagerArea area = ManagerArea::None;
    std::string_view objectName = {};
};

// Row and enumerator must match by position: DialogManagerElevator is 3, and row 3 gives the
// template "DialogManager" with the elevator area. An array accepts fewer rows than its size, so a
// forgotten last row compiles and leaves an empty entry.
inline constexpr std::array<DialogEntry, DIALOG_COUNT> DIALOG_REGISTRY{{
    {"DialogIdleCash"},
    {"DialogInvester"},
    {"DialogManager", ManagerArea::Corridor, "DialogManagerCorridor"},
    {"DialogManager", ManagerArea::Elevator, "DialogManagerElevator"},
    {"DialogManager", ManagerArea::Ground, "DialogManagerGround"},
    {"DialogManagerSell"},
    {"DialogUpgrade", ManagerArea::Corridor, "UpgradeCorridor"},
    {"DialogUpgrade", ManagerArea::Elevator, "UpgradeElevator"},
    {"DialogUpgrade", ManagerArea::Ground, "UpgradeGround"},
    {"DialogMineOverview"},
    {"DialogSetting"},
    {"Dialogx2AdBoost"},
    {"DialogDailyReward"},
    {"DialogFriend"},
    {"DialogRanking"},
    {"DialogShop"},
    {"DialogSuperShop"},
    {"DialogNotEnoughSuperCash"},
    {"DialogConfirmPurchase"},
    {"DialogBoostOverview"},
    {"DialogCoupon"},
    {"DialogPrestige"},
    {"DialogIAPContent"},
    {"DialogResetSkill"},
    {"DialogSkillShop"},
    {"DialogChestShop"},
    {"DialogChestConfirm"},
    {"ResearchLaboratory"},
    {"WorkShop"},
    {"OpenChest"},
    {"Expedition"},
    {"ExpeditionDetail"},
    {"DialogExpeditionBoost"},
    {"DialogWSInfo"},
    {"DialogExpInfo"},
    {"DialogProfile"},
    {"DialogKeptSaves"},
    {"DialogSaveTransfer"},
}};

inline const DialogEntry& RegistryEntry(DialogId id) {
    // The index is not range-checked, so `id` must be one of the enumerators.
    return DIALOG_REGISTRY[static_cast<size_t>(id)];
}

}  // namespace dv
