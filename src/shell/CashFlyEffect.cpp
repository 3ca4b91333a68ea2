#include "shell/CashFlyEffect.h"

#include "engine/ComponentRegistry.h"

namespace dv {

DV_REGISTER_COMPONENT(CashFlyEffect);

}  // namespace dv
