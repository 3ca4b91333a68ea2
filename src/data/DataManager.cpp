#include "data/DataManager.h"

#include <stdexcept>

#include "data/PlayerPrefKeys.h"
#include "data/SavegameJson.h"
#include "engine/Log.h"

namespace dv {

std::unique_ptr<DataManager> DataManager::instance_;

DataManager::DataManager(PreferenceStore& store, DataTables tables, std::function<int64_t()> now)
    : store_(store),
      tables_(std::move(tables)),
      limits_(SavegameLimits::FromTables(tables_)),
      now_(std::move(now)) {
    InitSettingData();
    InitSaveGameData();
}

DataManager& DataManager::Create(PreferenceStore& store, DataTables tables, std::function<int64_t()> now) {
    instance_.reset();
    instance_ = std::make_unique<DataManager>(store, std::move(tables), std::move(now));
    return *instance_;
}

DataManager& DataManager::Instance() {
    if (!instance_) throw std::logic_error("DataManager::Instance() before DataManager::Create()");
    return *instance_;
}

bool DataManager::Exists() {
    return instance_ != nullptr;
}
void DataManager::Destroy() {
    instance_.reset();
}

namespace {
void LogLoad(const char* what, const LoadReport& report) {
    if (!report.TellPlayer()) return;
    log::Warn("{} was damaged ({}); the stored text is kept under \"{}\"", what, report.problem,
              report.keptAsideKey);
}
}  // namespace

void DataManager::InitSettingData() {
    auto loaded = LoadDocument<dv::SettingData>(
        store_, PLAYER_PEF::SETTING_DATA, now_(), [](std::string_view text) { return ReadSettingJson(text); },
        [](dv::SettingData&) { return std::vector<std::string>{}; });
    settings_ = std::move(loaded.value);
    settingLoad_ = std::move(loaded.report);
    LogLoad("The settings document", settingLoad_);
    settings_.OnValueChanged = [this] { SaveSetting(); };
    SaveSetting();
}

void DataManager::InitSaveGameData() {
    auto loaded = LoadDocument<dv::SavegameData>(
        store_, PLAYER_PEF::SAVE_GAME_DATA, now_(),
        [](std::string_view text) { return ReadSavegameJson(text); },
        [this](dv::SavegameData& data) {
            FixupReport report = FixSavegame(data, limits_);
            for (const auto& change : report.tableChanges) log::Info("Saved game adapted: {}", change);
            return report.damage;
        });
    savegame_ = std::move(loaded.value);
    savegameLoad_ = std::move(loaded.report);
    LogLoad("The saved game", savegameLoad_);
    Savegame();
}

bool DataManager::Savegame() {
    std::string text;
    try {
        text = WriteSavegameJson(savegame_);
    } catch (const SaveFormatError& e) {
        log::Error("The saved game was not written: {}", e.what());
        return false;
    }
    store_.SetString(PLAYER_PEF::SAVE_GAME_DATA, text);
    return true;
}

void DataManager::SaveSetting() {
    store_.SetString(PLAYER_PEF::SETTING_DATA, WriteSettingJson(settings_));
    OnSettingChangeCallback.Invoke();
}

void DataManager::DeleteDataAndReset() {
    store_.DeleteAll();
    savegame_ = {};
    InitSettingData();
    InitSaveGameData();
}

MineSavegame& DataManager::CurrentMineSavegame() {
    return savegame_.Mines.at(savegame_.CurrentMine);
}

double DataManager::IdleCash() {
    return CurrentMineSavegame().IdleCash;
}
void DataManager::SetIdleCash(double value) {
    CurrentMineSavegame().IdleCash = value;
}

double DataManager::TotalIdleCashByContinent(int continent) const {
    double total = 0;
    for (const auto& mine : savegame_.Mines)
        if (mine.ContinentIndex == continent) total += mine.IdleCash;
    return total;
}

}  // namespace dv
