/*
 * Turns an effect and a manager id into a multiplier, testing the effect first so that a mismatch
 * gives 1 whatever the manager.
 */
#include "model/ManagerEffectImporters.h"

namespace dv {

double ManagerStrength(const DataTables& tables, ManagerEffect wanted, int effectId, int managerId) {
    if (effectId != static_cast<int>(wanted)) return 1.0;
    const DataTables::ManagerRow* manager = tables.ManagerParams.Find(managerId);
    return manager ? manager->ValueX : 1.0;
}

}  // namespace dv
