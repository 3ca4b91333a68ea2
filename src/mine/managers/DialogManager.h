#pragma once

#include "data/ManagerArea.h"
#include "engine/ComponentRegistry.h"
#include "shell/BaseDialog.h"
#include "shell/StationDialog.h"

namespace dv {

// The manager dialog of one station kind: lists the mine's hired managers of
// that kind, hires the next one, puts one on the station and sells the others.
// The registry keeps one per kind; the shaft instance serves the shaft whose
// slot was tapped (`CurrentCorridorTier`).
class DialogManager : public BaseDialog, public IStationDialog {
public:
    static void Describe(PropertyTable<DialogManager>& t);

    void SetManagerArea(ManagerArea area) override { managerArea_ = area; }
    ManagerArea GetManagerArea() const { return managerArea_; }
    int CurrentCorridorTier() const { return currentCorridorTier_; }

    // Shows the dialog for the station: the shaft of `tier` for Corridor.
    void Show(int tier);

private:
    ManagerArea managerArea_ = ManagerArea::None;
    int currentCorridorTier_ = 1;
};

}  // namespace dv
