/*
 * Keeps the permanent income doubling in two places, a flag and a package id in the purchase list,
 * and maps each station to its active card.
 */
#include "data/SavegameData.h"

#include <algorithm>

#include "data/names/IapPackageId.h"

namespace dv {

namespace {
bool HasIncomeX2Package(const std::vector<std::string>& packages) {
    return std::find(packages.begin(), packages.end(), IAP_PACKAGE_ID::X2_CASH_INCOME) != packages.end();
}
}  // namespace

// The id in the list decides the answer. A set flag only adds the id, so a save with the id but a
// false flag still answers true and keeps the flag false.
bool SavegameData::IAPCheckHavePurchaseIncomeX2() {
    if (IAPHavePurchaseIncomeX2 && !HasIncomeX2Package(PurchasedIAPPackage))
        PurchasedIAPPackage.emplace_back(IAP_PACKAGE_ID::X2_CASH_INCOME);
    return HasIncomeX2Package(PurchasedIAPPackage);
}

void SavegameData::UnlockIncomeX2() {
    IAPHavePurchaseIncomeX2 = true;
    if (!HasIncomeX2Package(PurchasedIAPPackage))
        PurchasedIAPPackage.emplace_back(IAP_PACKAGE_ID::X2_CASH_INCOME);
}

int SavegameData::CurrentActiveWorkerCard(ManagerArea area) const {
    switch (area) {
        case ManagerArea::Elevator:
            return CurrentActiveElevatorCard;
        case ManagerArea::Ground:
            return CurrentActiveGroundCard;
        // Areas other than Elevator and Ground read the corridor card, while the setter changes
        // nothing for an area it does not list.
        default:
            return CurrentActiveCorridorCard;
    }
}

void SavegameData::SetActiveWorkerCard(int collectibleID, ManagerArea area) {
    switch (area) {
        case ManagerArea::Corridor:
            CurrentActiveCorridorCard = collectibleID;
            break;
        case ManagerArea::Ground:
            CurrentActiveGroundCard = collectibleID;
            break;
        case ManagerArea::Elevator:
            CurrentActiveElevatorCard = collectibleID;
            break;
        default:
            break;  // no station: nothing to set
    }
}

}  // namespace dv
