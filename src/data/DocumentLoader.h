#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/SavegameJson.h"
#include "engine/PreferenceStore.h"

namespace dv {

enum class LoadOutcome {
    Fresh,                // nothing was stored: defaults
    Clean,                // the stored document, as it stood (apart from adapting to new tables)
    RestoredFromBackup,   // the stored document was damaged; the previous generation was good
    RestoredFromKeptCopy, // both generations were damaged; an older kept copy was good
    Repaired,             // the stored document was damaged and repaired; no good backup
    DefaultsAfterDamage,  // nothing stored could be read: defaults
};

// How a stored document was loaded.
struct LoadReport {
    LoadOutcome outcome = LoadOutcome::Fresh;
    std::string keptAsideKey;  // where the damaged text now lives; empty when nothing was damaged
    std::string problem;       // what was wrong with the stored document

    // The player should hear about every load that did not use the stored
    // document as it stood.
    bool TellPlayer() const { return outcome != LoadOutcome::Fresh && outcome != LoadOutcome::Clean; }
};

template <class T>
struct LoadedDocument {
    T value{};
    LoadReport report;
};

// Reads the document stored under `key`. `read` turns a text into the record,
// adding to its list what it found amiss yet could read past (members cut off);
// `fix` repairs a record read (or made) and returns the damage it found. A document that does not read, or
// needs repairs no game would need, is never lost: its text is copied to
// "<key>.corrupt.<stamp>" (and a backup not used to "<key>.corrupt.<stamp>.previous")
// before anything else can overwrite it. Then the previous generation is tried,
// then the older copies `older` answers (newest first), then the repaired
// document (or the repaired backup, when it needed fewer repairs), then
// defaults. An older copy that reads clean wins over a repair: it loses at
// most the play since it was kept, a repair may lose anything the damage took,
// and the damaged text stays kept aside either way.
template <class T>
LoadedDocument<T> LoadDocument(PreferenceStore& store, std::string_view key, int64_t stamp,
                               const std::function<T(std::string_view, std::vector<std::string>&)>& read,
                               const std::function<std::vector<std::string>(T&)>& fix,
                               const std::function<std::vector<std::string>()>& older = {}) {
    struct Attempt {
        std::optional<T> value;
        std::string problem;
        size_t damage = 0;  // how many things the repair changed
    };
    const auto attempt = [&](std::string_view text) {
        Attempt a;
        try {
            std::vector<std::string> damage;
            T value = read(text, damage);
            const std::vector<std::string> repaired = fix(value);
            damage.insert(damage.end(), repaired.begin(), repaired.end());
            if (!damage.empty()) a.problem = damage.front();
            a.damage = damage.size();
            a.value = std::move(value);
        } catch (const SaveFormatError& e) {
            a.problem = e.what();
        }
        return a;
    };
    const auto defaults = [&] {
        T value{};
        fix(value);
        return value;
    };

    LoadedDocument<T> result;
    // The store itself may have found the stored bytes damaged and set them
    // aside (it then answers the last sound generation, or nothing): the
    // player hears of it as of any other damage.
    const bool damagedInStore = store.WasDamaged(key);
    if (damagedInStore) result.report.problem = "the stored file failed its check and was kept aside";
    if (!store.HasKey(key)) {
        result.value = defaults();
        if (damagedInStore) result.report.outcome = LoadOutcome::DefaultsAfterDamage;
        return result;
    }
    const std::string text = store.GetString(key);
    Attempt current = attempt(text);
    if (current.value && current.problem.empty()) {
        result.value = std::move(*current.value);
        result.report.outcome = damagedInStore ? LoadOutcome::RestoredFromBackup : LoadOutcome::Clean;
        return result;
    }

    // Read the backup before writing anything: a store may rotate its
    // generations on any write.
    const std::optional<std::string> previous = store.GetPreviousString(key);
    result.report.problem = current.problem;
    result.report.keptAsideKey = std::string(key) + ".corrupt." + std::to_string(stamp);
    store.SetString(result.report.keptAsideKey, text);

    Attempt backup;
    if (previous && *previous != text) backup = attempt(*previous);
    if (backup.value && backup.problem.empty()) {
        result.value = std::move(*backup.value);
        result.report.outcome = LoadOutcome::RestoredFromBackup;
        return result;
    }
    if (previous && *previous != text) store.SetString(result.report.keptAsideKey + ".previous", *previous);
    if (older)
        for (const std::string& copy : older()) {
            Attempt kept = attempt(copy);
            if (!kept.value || !kept.problem.empty()) continue;
            result.value = std::move(*kept.value);
            result.report.outcome = LoadOutcome::RestoredFromKeptCopy;
            return result;
        }
    // Both need repairs: the newer one, unless it lost more than the backup
    // (a document cut down to "{}" against a backup with one bad level).
    if (current.value && (!backup.value || current.damage <= backup.damage)) {
        result.value = std::move(*current.value);
        result.report.outcome = LoadOutcome::Repaired;
    } else if (backup.value) {
        result.value = std::move(*backup.value);
        result.report.outcome = LoadOutcome::Repaired;
    } else {
        result.value = defaults();
        result.report.outcome = LoadOutcome::DefaultsAfterDamage;
    }
    return result;
}

}  // namespace dv
