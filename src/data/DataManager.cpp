#include "data/DataManager.h"

#include <stdexcept>

#include "data/PlayerPrefKeys.h"
#include "data/SavegameClock.h"
#include "data/SavegameJson.h"
#include "engine/Log.h"

namespace dv {

std::unique_ptr<DataManager> DataManager::instance_;

DataManager::DataManager(PreferenceStore& store, DataTables tables, std::function<int64_t()> now)
    : store_(store),
      tables_(std::move(tables)),
      limits_(SavegameLimits::FromTables(tables_)),
      now_(std::move(now)),
      backups_(std::make_unique<SaveBackups>(store_)) {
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
    // Damage the store caught in the file itself was set aside there, as a file beside the store's own.
    if (report.keptAsideKey.empty())
        log::Warn("{} was damaged ({}); the damaged file is kept beside the store's files", what,
                  report.problem);
    else
        log::Warn("{} was damaged ({}); the stored text is kept under \"{}\"", what, report.problem,
                  report.keptAsideKey);
}
}  // namespace

void DataManager::InitSettingData() {
    auto loaded = LoadDocument<dv::SettingData>(
        store_, PLAYER_PEF::SETTING_DATA, now_(),
        [](std::string_view text, std::vector<std::string>&) { return ReadSettingJson(text); },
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
        [](std::string_view text, std::vector<std::string>& missing) {
            return ReadSavegameJson(text, &missing);
        },
        [this](dv::SavegameData& data) {
            FixupReport report = FixSavegame(data, limits_);
            for (const auto& change : report.tableChanges) log::Info("Saved game adapted: {}", change);
            return report.damage;
        },
        [this] { return backups_->NewestFirst(); });
    savegame_ = std::move(loaded.value);
    savegameLoad_ = std::move(loaded.report);
    LogLoad("The saved game", savegameLoad_);
    if (savegameLoad_.outcome == LoadOutcome::RestoredFromKeptCopy)
        log::Warn("The saved game came back from the newest kept copy that reads clean");
    clockResets_ = ResetWrongClock(savegame_, now_());
    for (const auto& reset : clockResets_)
        log::Warn("The clock was wrong when the game was saved: {}; it counts from now", reset);
    // A game that loaded as it was saved is a good copy to keep at once; a
    // new, repaired or restored one is first kept after an hour of play.
    const bool written = Savegame();
    const Ticks now = now_();
    if (written && savegameLoad_.outcome == LoadOutcome::Clean) KeepCopy(now);
    nextCopy_ = AddTicks(now, SaveBackups::kEvery);
}

void DataManager::KeepCopy(Ticks now) {
    if (backups_->Keep(lastWritten_, now)) log::Info("A copy of the saved game was kept");
}

bool DataManager::Savegame() {
    std::string text;
    try {
        text = WriteSavegameJson(savegame_);
    } catch (const SaveFormatError& e) {
        log::Error("The saved game was not written: {}", e.what());
        return false;
    }
    const bool written = Write(PLAYER_PEF::SAVE_GAME_DATA, text);
    if (written) {
        lastWritten_ = std::move(text);
        // Once an hour of play: saves come only while the game runs. A clock
        // set back by more than that hour starts the hour again.
        const Ticks now = now_();
        if (AddTicks(now, SaveBackups::kEvery) < nextCopy_) nextCopy_ = AddTicks(now, SaveBackups::kEvery);
        if (now >= nextCopy_) {
            KeepCopy(now);
            nextCopy_ = AddTicks(now, SaveBackups::kEvery);
        }
    }
    const bool runBegins = !written && !saveFailing_;
    if (written && saveFailing_) log::Info("The saved game was written again");
    saveFailing_ = !written;
    if (runBegins) {
        log::Error("The saved game could not be written after {} tries; the player is told", kWriteAttempts);
        OnSaveFailed.Invoke();
    }
    return written;
}

bool DataManager::Write(std::string_view key, const std::string& text) {
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        store_.SetString(key, text);
        if (store_.LastWriteSucceeded()) return true;
    }
    return false;
}

void DataManager::SaveSetting() {
    // A setting that cannot be written is kept for this session; the saved
    // game's failure, on the same disk, is what the player is told of.
    Write(PLAYER_PEF::SETTING_DATA, WriteSettingJson(settings_));
    OnSettingChangeCallback.Invoke();
}

void DataManager::DeleteDataAndReset() {
    // The game starts over; the player keeps reading the language and the
    // notation they chose.
    std::string language = settings_.Language();
    const NumberFormatter::Notation notation = settings_.Notation();
    store_.DeleteAll();
    backups_ = std::make_unique<SaveBackups>(store_);
    savegame_ = {};
    InitSettingData();
    if (!language.empty()) settings_.SetLanguage(std::move(language));
    if (notation != settings_.Notation()) settings_.SetNotation(notation);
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
