#include "mine/managers/DialogManager.h"

namespace dv {

void DialogManager::Describe(PropertyTable<DialogManager>&) {}

DV_REGISTER_COMPONENT(DialogManager);

void DialogManager::Show(int tier) {
    if (managerArea_ == ManagerArea::Corridor) currentCorridorTier_ = tier < 1 ? 1 : tier;
    OnShow();
}

}  // namespace dv
