#pragma once

// Reads the saved game a run of the binary left in its data folder, and
// finds amounts no game should ever hold.
#include <cmath>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ManagedMine.h"
#include "data/PlayerPrefKeys.h"
#include "data/SavegameData.h"
#include "data/SavegameJson.h"
#include "engine/Clock.h"
#include "engine/FilePreferenceStore.h"

namespace dv::test {

struct SavedGame {
    std::string text;  // the saved document as stored
    SavegameData data;
};

// Empty when the folder holds no saved game or it does not read back.
inline std::optional<SavedGame> LoadSavedGame(const std::filesystem::path& dataDir) {
    FilePreferenceStore store(dataDir);
    if (!store.HasKey(PLAYER_PEF::SAVE_GAME_DATA) || store.WasDamaged(PLAYER_PEF::SAVE_GAME_DATA))
        return std::nullopt;
    SavedGame saved;
    saved.text = store.GetString(PLAYER_PEF::SAVE_GAME_DATA);
    try {
        saved.data = ReadSavegameJson(saved.text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return saved;
}

// One managed mine whose last earning was `awaySeconds` before the device's clock.
inline SavegameData AwayMine(int64_t awaySeconds) {
    SavegameData save = ManagedMineSave();
    save.Mines[0].MineLastTimeVisit = SystemClock::SystemNowTicks() - awaySeconds * kTicksPerSecond;
    return save;
}

// Every place in the document holding a number that is not finite (the JSON
// writer turns NaN and infinity into null) or below zero. A null is only
// fine where a new game's document has one too; -1 is the "none" of an index.
inline std::vector<std::string> BadAmounts(const std::string& text) {
    const nlohmann::json fresh = nlohmann::json::parse(WriteSavegameJson(SavegameData{}));
    std::vector<std::string> bad;
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& j,
                                                                              const std::string& at) {
        if (j.is_object()) {
            for (const auto& [key, value] : j.items()) walk(value, at + "/" + key);
        } else if (j.is_array()) {
            for (size_t i = 0; i < j.size(); ++i) walk(j[i], at + "/" + std::to_string(i));
        } else if (j.is_null()) {
            const nlohmann::json::json_pointer pointer(at);
            if (!fresh.contains(pointer) || !fresh.at(pointer).is_null()) bad.push_back(at + " = null");
        } else if (j.is_number()) {
            const double v = j.get<double>();
            const bool noneIndex = j.is_number_integer() && j.get<long long>() == -1;
            if (!std::isfinite(v) || (v < 0 && !noneIndex)) bad.push_back(at + " = " + j.dump());
        }
    };
    walk(nlohmann::json::parse(text), "");
    return bad;
}

}  // namespace dv::test
