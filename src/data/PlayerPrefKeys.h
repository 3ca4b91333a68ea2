#pragma once

namespace dv {

// Keys of the preference store: the two saved documents, and the privacy
// consent (1 once the player agreed).
struct PLAYER_PEF {
    static constexpr const char* SAVE_GAME_DATA = "SaveGameData";
    static constexpr const char* SETTING_DATA = "SettingData";
    static constexpr const char* DISPLAY = "display";
};

}  // namespace dv
