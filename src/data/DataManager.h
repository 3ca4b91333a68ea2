#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "data/DataTables.h"
#include "data/DocumentLoader.h"
#include "data/SaveBackups.h"
#include "data/SavegameData.h"
#include "data/SavegameFixups.h"
#include "data/SettingData.h"
#include "engine/CallbackList.h"
#include "engine/PreferenceStore.h"

namespace dv {

// The process-wide owner of the data tables, the saved game and the settings.
// Created once at start-up (tables, then settings, then the saved game, each
// written back at once) and kept across game resets.
//
// Every accessor below changes memory only; the saved game reaches the store
// through `Savegame()`, the settings on every change of a setting.
class DataManager {
public:
    // `now` answers the wall clock in ticks; it names the copies of damaged documents.
    DataManager(PreferenceStore& store, DataTables tables, std::function<int64_t()> now);
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // The process-wide instance: `Create` makes (or replaces) it, `Instance`
    // must not be called before. `Destroy` is for tests and shutdown.
    static DataManager& Create(PreferenceStore& store, DataTables tables, std::function<int64_t()> now);
    static DataManager& Instance();
    static bool Exists();
    static void Destroy();

    const DataTables& Tables() const { return tables_; }
    dv::SavegameData& SavegameData() { return savegame_; }
    const dv::SavegameData& SavegameData() const { return savegame_; }
    dv::SettingData& SettingData() { return settings_; }

    // Setting callbacks are bound to their owners, so a wipe that destroys the
    // listeners can never call into them afterwards.
    CallbackList<> OnSettingChangeCallback;

    // How the last loads went; the shell tells the player when `TellPlayer()`
    // holds for either (the damaged text is then kept under `keptAsideKey`).
    const LoadReport& SavegameLoad() const { return savegameLoad_; }
    const LoadReport& SettingLoad() const { return settingLoad_; }
    // The stamps the last load moved back from the future (ResetWrongClock):
    // the device's clock was wrong when they were written. The shell tells the player.
    const std::vector<std::string>& ClockResets() const { return clockResets_; }

    // Load paths: read the stored document (or defaults), repair it (the
    // saved game's fix-ups and version stamp), write it back.
    void InitSettingData();
    void InitSaveGameData();

    // Writes the saved game. A tree holding a NaN or infinity is not written
    // (the store keeps the last good document); answers whether it was written.
    // A write the store could not make durable is tried again at once; one
    // that still fails starts a run of failed saves (see `SaveFailing`) that
    // the next save to succeed ends, storing everything played meanwhile.
    bool Savegame();
    // True while the latest save could not be written. `OnSaveFailed` runs
    // once as such a run begins, so the player hears of it once, not on every
    // autosave; a run that began before anyone listened (at start-up) is
    // told by whoever reads `SaveFailing()` first.
    bool SaveFailing() const { return saveFailing_; }
    CallbackList<> OnSaveFailed;
    // Writes the settings, then runs the setting callbacks.
    void SaveSetting();

    // What the player is shown of a saved game before it replaces theirs.
    struct SaveGlance {
        double playTime = 0;  // seconds
        double cash = 0;      // of the continent it was playing
        int continent = 0;
    };
    // The glance at `document` when it would load clean; otherwise nothing,
    // with what is wrong with it (unreadable, or in need of repairs) in `problem`.
    std::optional<SaveGlance> Glance(std::string_view document, std::string* problem = nullptr) const;
    struct KeptSave {
        Ticks kept = 0;
        SaveGlance glance;
        std::string document;
    };
    // The kept copies that would load clean, newest first.
    std::vector<KeptSave> KeptSaves() const;

    enum class ReplaceOutcome {
        Replaced,
        Unreadable,   // the document is not a sound saved game: nothing was written
        LiveNotKept,  // the live game could not be kept as a copy first: nothing was replaced
        NotWritten,   // the store took the copy but not the new document: the live save stands
    };
    // Puts `document` in the live save's place and in memory, once it reads
    // clean, and only after the live game itself was kept as the newest copy,
    // so a replacement can always be undone from the kept copies. The central
    // game object is rebuilt afterwards.
    ReplaceOutcome ReplaceSavegame(std::string_view document);
    // The saved game as it is played now (what an export writes).
    std::string CurrentDocument() const;

    // Tries a write this many times before it counts as failed.
    static constexpr int kWriteAttempts = 3;

    // Clears the whole store and re-creates both documents from defaults (the
    // tables and the language setting stay). The central game object is rebuilt afterwards.
    void DeleteDataAndReset();

    MineSavegame& CurrentMineSavegame();

    // The game's named per-continent accessors, over `SavegameData().Continents`.
    // Continents outside 0..2 read Grass and write nothing.
    double GrassCash() const { return At(ContinentType::Grass).Cash; }
    double SandCash() const { return At(ContinentType::Sand).Cash; }
    double SakuraCash() const { return At(ContinentType::Sakura).Cash; }
    void SetGrassCash(double value) { At(ContinentType::Grass).Cash = value; }
    void SetSandCash(double value) { At(ContinentType::Sand).Cash = value; }
    void SetSakuraCash(double value) { At(ContinentType::Sakura).Cash = value; }
    double CashByContinent(int continent) const { return Read(&ContinentSavegame::Cash, continent); }
    void SetCashByContinent(double value, int continent) {
        Write(&ContinentSavegame::Cash, value, continent);
    }
    double Cash() const { return CashByContinent(savegame_.CurrentContinent()); }
    void SetCash(double value) { SetCashByContinent(value, savegame_.CurrentContinent()); }

    double GrassCashNetWorth() const { return At(ContinentType::Grass).CashNetworth; }
    double SandCashNetWorth() const { return At(ContinentType::Sand).CashNetworth; }
    double SakuraCashNetWorth() const { return At(ContinentType::Sakura).CashNetworth; }
    double SuperCashNetWorth() const { return savegame_.SuperCashNetworth; }
    void SetGrassCashNetWorth(double value) { At(ContinentType::Grass).CashNetworth = value; }
    void SetSandCashNetWorth(double value) { At(ContinentType::Sand).CashNetworth = value; }
    void SetSakuraCashNetWorth(double value) { At(ContinentType::Sakura).CashNetworth = value; }
    void SetSuperCashNetWorth(double value) { savegame_.SuperCashNetworth = value; }
    double CashNetworthByContinent(int continent) const {
        return Read(&ContinentSavegame::CashNetworth, continent);
    }
    void SetCashNetworthByContinent(double value, int continent) {
        Write(&ContinentSavegame::CashNetworth, value, continent);
    }
    double CashNetWorth() const { return CashNetworthByContinent(savegame_.CurrentContinent()); }
    void SetCashNetWorth(double value) { SetCashNetworthByContinent(value, savegame_.CurrentContinent()); }

    double SuperCash() const { return savegame_.SuperCash; }
    void SetSuperCash(double value) { savegame_.SuperCash = value; }

    double IdleCash();
    void SetIdleCash(double value);
    double TotalIdleCashByContinent(int continent) const;
    double TotalIdleCash() const { return TotalIdleCashByContinent(savegame_.CurrentContinent()); }

    int SkillPointByContinent(int continent) const { return Read(&ContinentSavegame::SkillPoint, continent); }
    void SetSkillPointByContinent(int point, int continent) {
        Write(&ContinentSavegame::SkillPoint, point, continent);
    }
    int SkillPointNetworthByContinent(int continent) const {
        return Read(&ContinentSavegame::SkillPointNetworth, continent);
    }
    void SetSkillPointNetworthByContinent(int point, int continent) {
        Write(&ContinentSavegame::SkillPointNetworth, point, continent);
    }
    int SkillPointFromCashByContinent(int continent) const {
        return Read(&ContinentSavegame::SkillPointBuyCash, continent);
    }
    void SetSkillPointFromCashByContinent(int point, int continent) {
        Write(&ContinentSavegame::SkillPointBuyCash, point, continent);
    }
    int MaxSkillPointByContinent(int continent) const {
        return tables_.MaxSkillPoint[ContinentOrGrass(continent)];
    }

private:
    ContinentSavegame& At(ContinentType continent) { return savegame_.Continents[continent]; }
    const ContinentSavegame& At(ContinentType continent) const { return savegame_.Continents[continent]; }
    // A field of the continent's record: any other value reads Grass and writes nothing.
    template <class T>
    T Read(T ContinentSavegame::*field, int continent) const {
        return At(ContinentOrGrass(continent)).*field;
    }
    template <class T>
    void Write(T ContinentSavegame::*field, T value, int continent) {
        if (IsContinent(continent)) At(static_cast<ContinentType>(continent)).*field = value;
    }

    PreferenceStore& store_;
    DataTables tables_;
    SavegameLimits limits_;
    std::function<int64_t()> now_;
    dv::SavegameData savegame_;
    dv::SettingData settings_;
    LoadReport savegameLoad_;
    LoadReport settingLoad_;
    std::vector<std::string> clockResets_;
    bool saveFailing_ = false;
    // The last good saved games (SaveBackups); the next is due at `nextCopy_`,
    // never while the load itself writes.
    std::unique_ptr<SaveBackups> backups_;
    Ticks nextCopy_ = kLatestTicks;
    std::string lastWritten_;
    bool KeepCopy(Ticks now);
    // The stored text read and repaired as a load would: the record, or nothing with `problem` said.
    std::optional<dv::SavegameData> ReadClean(std::string_view document, std::string& problem) const;

    // Writes `text` under `key`, trying again when the store reports a
    // failure; answers whether it reached the disk.
    bool Write(std::string_view key, const std::string& text);

    static std::unique_ptr<DataManager> instance_;
};

}  // namespace dv
