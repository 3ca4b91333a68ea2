#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "GameProcess.h"
#include "data/PlayerPrefKeys.h"
#include "data/SavegameData.h"
#include "data/SavegameJson.h"
#include "engine/FilePreferenceStore.h"

namespace dv::test {

struct BotRunFromSave {
    GameRun run;
    std::string savedJson;  // what the game left in its save, read only once it exited cleanly
};

// Three minutes of the bot from `save`, in a data folder of its own that is gone afterwards.
inline BotRunFromSave PlayBotFromSave(const SavegameData& save, const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(testing::TempDir()) / (folder + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        FilePreferenceStore store(dir.string());
        store.SetInt(PLAYER_PEF::DISPLAY, 1);
        store.SetString(PLAYER_PEF::SAVE_GAME_DATA, WriteSavegameJson(save));
    }
    BotRunFromSave out;
    out.run = RunGame({"--headless", "--seed", "1", "--speed", "max", "--autoplay", "180", "--data-dir", dir.string()});
    out.savedJson = FilePreferenceStore(dir.string()).GetString(PLAYER_PEF::SAVE_GAME_DATA);
    fs::remove_all(dir);
    return out;
}

}  // namespace dv::test
