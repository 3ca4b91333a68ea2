#include "services/AdsManager.h"

#include "engine/ComponentRegistry.h"

namespace dv {

DV_REGISTER_COMPONENT(AdsManager);

}  // namespace dv
