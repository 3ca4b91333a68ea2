/*
 * Steps through the filmed levels and picks the manager row that goes with each.
 */
#include "devtools/AdvertRecording.h"

#include "data/DataManager.h"
#include "data/ManagerArea.h"
#include "mine/managers/BaseManagerController.h"
#include "mine/stations/StationController.h"

namespace dv {
namespace {
// No hire has this buy order, so the stand-in can never be taken for one.
constexpr int kStandInBuyOrder = -1;
}  // namespace

void AdvertRecording::Advance(StationController& firstShaft, BaseManagerController* slot) {
    index_ = (index_ + 1) % kLevels.size();
    firstShaft.SetLevel(Level());
    if (slot) slot->ShowStandIn(StandIn(index_));
}

std::optional<ManagerSavegame> AdvertRecording::StandIn(size_t index) {
    if (index == 0) return std::nullopt;
    const auto* rows =
        DataManager::Instance().Tables().ManagerByAreaParams.Find(static_cast<int>(ManagerArea::Corridor));
    if (!rows || index >= rows->size() || !(*rows)[index]) return std::nullopt;
    const auto& row = *(*rows)[index];
    return ManagerSavegame{row.ManagerID, row.Name, kStandInBuyOrder, 0};
}

}  // namespace dv
