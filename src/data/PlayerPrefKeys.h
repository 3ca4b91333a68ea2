#pragma once

namespace dv {

// Keys of the preference store that hold the two saved documents.
struct PLAYER_PEF {
    static constexpr const char* SAVE_GAME_DATA = "SaveGameData";
    static constexpr const char* SETTING_DATA = "SettingData";
};

}  // namespace dv
