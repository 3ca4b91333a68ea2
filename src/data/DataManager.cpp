/*
 * Holds the one live game state: loads the settings and the saved game from the preference store,
 * hands them out and writes them back. Loading the game reads it, repairs it against limits taken
 * from the tables, corrects a wrong clock and saves at once. Savegame() writes the live game,
 * keeps a copy about once an hour and reports failures. ReadClean is the stricter reader behind
 * glances and replacement, refusing a document that loading would repair. Create() has to run
 * before Instance().
 */
#include "data/DataManager.h"

#include <stdexcept>

#include "data/PlayerPrefKeys.h"
#include "data/SavegameClock.h"
#include "data/SavegameJson.h"
#include "engine/Log.h"

namespace dv {

std::unique_ptr<DataManager> DataManager::instance_;

// Members are initialised in the order the class declares them, so tables_ has to be declared
// before limits_, which reads it.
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
    // The old instance is gone before the new one loads, so the two do not share the store. If the
    // constructor throws, no instance is left and Instance() throws.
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
    // Hooked up once the loaded value is in place, so that later changes settings_ reports go
    // through SaveSetting.
    settings_.OnValueChanged = [this] { SaveSetting(); };
    // Written back at once, so a default or repaired document is stored too. This also invokes
    // OnSettingChangeCallback during loading.
    SaveSetting();
}

void DataManager::InitSaveGameData() {
    auto loaded = LoadDocument<dv::SavegameData>(
        store_, PLAYER_PEF::SAVE_GAME_DATA, now_(),
        [](std::string_view text, std::vector<std::string>& missing) {
            return ReadSavegameJson(text, &missing);
        },
        [this](dv::SavegameData& data) {
            // Only damage is returned to the loader; changes that merely follow the tables are
            // logged and do not make the save a damaged one.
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
    // The hour counts from this load, whatever Savegame() above did to nextCopy_.
    nextCopy_ = AddTicks(now, SaveBackups::kEvery);
}

// Keeps lastWritten_, the text last stored successfully, and not the live savegame_. A caller that
// wants the present state kept has to save first.
bool DataManager::KeepCopy(Ticks now) {
    const bool kept = backups_->Keep(lastWritten_, now);
    if (kept) log::Info("A copy of the saved game was kept");
    return kept;
}

// Reading and fixing report into one list, and a single entry refuses the document. Table changes
// do not count, and the returned data already has them applied. `problem` receives the first
// damage or the format error and is left untouched on success.
std::optional<dv::SavegameData> DataManager::ReadClean(std::string_view document,
                                                       std::string& problem) const {
    try {
        std::vector<std::string> damage;
        dv::SavegameData data = ReadSavegameJson(document, &damage);
        const FixupReport report = FixSavegame(data, limits_);
        damage.insert(damage.end(), report.damage.begin(), report.damage.end());
        if (damage.empty()) return data;
        problem = damage.front();
    } catch (const SaveFormatError& e) {
        problem = e.what();
    }
    return std::nullopt;
}

std::optional<DataManager::SaveGlance> DataManager::Glance(std::string_view document,
                                                           std::string* problem) const {
    std::string why;
    const auto data = ReadClean(document, why);
    if (problem) *problem = why;
    if (!data) return std::nullopt;
    // A continent number out of range reads as Grass, so the index below is valid.
    const ContinentType continent = ContinentOrGrass(data->CurrentContinent());
    return SaveGlance{data->PlayTime, data->Continents[continent].Cash, static_cast<int>(Index(continent))};
}

std::vector<DataManager::KeptSave> DataManager::KeptSaves() const {
    std::vector<KeptSave> saves;
    // Copies that do not read clean are left out, so each one listed has passed the same check
    // ReplaceSavegame makes.
    for (SaveBackups::Copy& copy : backups_->Copies())
        if (const auto glance = Glance(copy.document))
            saves.push_back({copy.kept, *glance, std::move(copy.document)});
    return saves;
}

// The new document is checked before anything changes, then the live game is saved and kept, and
// only then are the two swapped. A failure either returns before the swap or undoes it, so the
// live game stays in memory unless the outcome is Replaced.
DataManager::ReplaceOutcome DataManager::ReplaceSavegame(std::string_view document) {
    std::string problem;
    auto data = ReadClean(document, problem);
    if (!data) {
        log::Warn("A saved game was refused: {}", problem);
        return ReplaceOutcome::Unreadable;
    }
    // The game being left is written and kept first: the new one replaces it
    // only once it can be brought back.
    const Ticks now = now_();
    // Savegame() has to come first: KeepCopy stores lastWritten_, which matches the live game only
    // after a successful write.
    if (!Savegame() || !KeepCopy(now)) {
        log::Error("The live game could not be kept; it was not replaced");
        return ReplaceOutcome::LiveNotKept;
    }
    dv::SavegameData previous = std::move(savegame_);
    savegame_ = std::move(*data);
    clockResets_ = ResetWrongClock(savegame_, now);
    if (!Savegame()) {
        // The live game goes back into memory first and is then written again, because the failed
        // attempts were made with the new game's text.
        savegame_ = std::move(previous);
        Savegame();
        log::Error("The new saved game could not be written; the live one stands");
        return ReplaceOutcome::NotWritten;
    }
    savegameLoad_ = {};
    savegameLoad_.outcome = LoadOutcome::Clean;
    nextCopy_ = AddTicks(now, SaveBackups::kEvery);
    log::Info("The saved game was replaced; the one before it is the newest kept copy");
    return ReplaceOutcome::Replaced;
}

std::string DataManager::CurrentDocument() const {
    return WriteSavegameJson(savegame_);
}

bool DataManager::Savegame() {
    std::string text;
    // The text is made in full before the store is touched, so a game that cannot be turned into
    // text leaves the stored document as it was. This return also leaves saveFailing_ alone and
    // does not invoke OnSaveFailed.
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
        // With a copy due at 10:40, a save at 10:00 changes nothing, since 11:00 is later. If the
        // clock is set back to 08:00, 09:00 comes before 10:40 and becomes the new due time.
        if (AddTicks(now, SaveBackups::kEvery) < nextCopy_) nextCopy_ = AddTicks(now, SaveBackups::kEvery);
        if (now >= nextCopy_) {
            KeepCopy(now);
            // Moved on even when the copy could not be kept, so the next attempt comes an hour
            // later and not with the next save.
            nextCopy_ = AddTicks(now, SaveBackups::kEvery);
        }
    }
    // True only for the first failed write of a run, so the player is told once; a successful
    // write in between arms it again.
    const bool runBegins = !written && !saveFailing_;
    if (written && saveFailing_) log::Info("The saved game was written again");
    // Updated before OnSaveFailed is invoked, so a handler that saves again and fails does not set
    // off a second notice.
    saveFailing_ = !written;
    if (runBegins) {
        log::Error("The saved game could not be written after {} tries; the player is told", kWriteAttempts);
        OnSaveFailed.Invoke();
    }
    return written;
}

bool DataManager::Write(std::string_view key, const std::string& text) {
    // The tries follow one another without a pause. LastWriteSucceeded is asked right after each
    // SetString, as it speaks for the latest write.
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
    // Invoked whether or not the write succeeded, since the new value holds for this session
    // either way.
    OnSettingChangeCallback.Invoke();
}

void DataManager::DeleteDataAndReset() {
    // The game starts over; the player keeps reading the language, the
    // notation and the text size they chose.
    std::string language = settings_.Language();
    const NumberFormatter::Notation notation = settings_.Notation();
    const int textSize = settings_.TextSize();
    store_.DeleteAll();
    // InitSaveGameData offers these copies to the loader, so the object is rebuilt on the emptied
    // store before that runs.
    backups_ = std::make_unique<SaveBackups>(store_);
    savegame_ = {};
    InitSettingData();
    // Put back only after InitSettingData, which replaces settings_ and would drop the chosen
    // values.
    if (!language.empty()) settings_.SetLanguage(std::move(language));
    if (notation != settings_.Notation()) settings_.SetNotation(notation);
    if (textSize != settings_.TextSize()) settings_.SetTextSize(textSize);
    InitSaveGameData();
}

MineSavegame& DataManager::CurrentMineSavegame() {
    // at() throws when CurrentMine names no mine in the list, which SetIdleCash and IdleCash pass
    // on.
    return savegame_.Mines.at(savegame_.CurrentMine);
}

double DataManager::IdleCash() {
    return CurrentMineSavegame().IdleCash;
}
void DataManager::SetIdleCash(double value) {
    // Changes memory only; the value reaches the store with the next Savegame().
    CurrentMineSavegame().IdleCash = value;
}

double DataManager::TotalIdleCashByContinent(int continent) const {
    double total = 0;
    for (const auto& mine : savegame_.Mines)
        if (mine.ContinentIndex == continent) total += mine.IdleCash;
    return total;
}

}  // namespace dv
