/*
 * Turns the saved percentage into the label scale, 125 giving 1.25; a switch stores first, then
 * applies the stored value.
 */
#include "shell/TextSizeSetting.h"

#include "data/DataManager.h"
#include "engine/TextScale.h"

namespace dv {

void UseStartTextSize() {
    SetTextScale(static_cast<float>(DataManager::Instance().SettingData().TextSize()) / 100.f);
}

void SwitchTextSize(int percent) {
    DataManager::Instance().SettingData().SetTextSize(percent);
    UseStartTextSize();
}

}  // namespace dv
