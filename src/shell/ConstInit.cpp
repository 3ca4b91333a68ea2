/*
 * Replaces CONST::Screen on Awake with constants computed from the pixel width and height held by
 * the current game services.
 */
#include "shell/ConstInit.h"

#include "data/names/Const.h"
#include "engine/ComponentRegistry.h"
#include "services/GameServices.h"

namespace dv {

void ConstInit::Awake() {
    const GameServices& services = GameServices::Current();
    CONST::Screen = CONST::ScreenConst::ForScreen(services.screenPixelWidth, services.screenPixelHeight);
}

DV_REGISTER_COMPONENT(ConstInit);

}  // namespace dv
