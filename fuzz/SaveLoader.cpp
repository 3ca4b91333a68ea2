// Any bytes as the stored saved game: loading must not crash, whatever it
// settles on must be writable, and what it writes must read back to the same
// record with nothing left to repair.
//
// The document is fuzzed, not the game's start, and over small tables: each
// run's cost is then the parse and the round trip of the document itself.
// Inputs stay below fuzz/SaveLoader.flags's -max_len, the size of a save of a
// few mines; the nesting, member and amount checks do not depend on size.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/DocumentLoader.h"
#include "data/SavegameFixups.h"
#include "data/SavegameJson.h"
#include "devtools/fakes/MemoryPreferenceStore.h"

namespace {

// Tables shaped like the shipped ones but smaller: two cards a station, three
// skill trees, managers, a week of rewards. Every card record the fix-ups add
// is written and read again on each run.
dv::SavegameLimits Limits() {
    dv::SavegameLimits limits;
    for (int id : {0, 1, 10, 11, 20, 21}) limits.cards.push_back({id, 10, 1 + id / 10});
    for (int id = 0; id < 24; ++id) limits.skillMaxLevel[id] = 5;
    for (int id = 100; id < 118; ++id) limits.skillMaxLevel[id] = 5;
    for (int id = 100; id < 145; ++id) limits.managerIds.insert(id);
    limits.dailyRewardDays = 7;
    return limits;
}

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const dv::SavegameLimits limits = Limits();
    const std::string text(reinterpret_cast<const char*>(data), size);

    dv::MemoryPreferenceStore store;
    store.SetString("SaveGameData", text);
    const auto loaded = dv::LoadDocument<dv::SavegameData>(
        store, "SaveGameData", 1,
        [](std::string_view t, std::vector<std::string>& missing) {
            return dv::ReadSavegameJson(t, &missing);
        },
        [](dv::SavegameData& d) { return dv::FixSavegame(d, limits).damage; });
    if (store.GetString("SaveGameData") != text) Broken("loading overwrote the stored save");
    if (loaded.report.TellPlayer() && store.GetString(loaded.report.keptAsideKey) != text)
        Broken("a damaged save was not kept aside");

    std::string written;
    try {
        written = dv::WriteSavegameJson(loaded.value);
    } catch (const dv::SaveFormatError&) {
        Broken("a loaded save could not be written");
    }
    dv::SavegameData reread;
    try {
        reread = dv::ReadSavegameJson(written);
    } catch (const dv::SaveFormatError&) {
        Broken("a written save could not be read back");
    }
    if (!(reread == loaded.value)) Broken("a written save read back different");
    if (dv::FixSavegame(reread, limits).Damaged()) Broken("a repaired save still needed repairs");
    // Equal records may still differ in text (-0.0 and 0.0 compare equal).
    if (dv::WriteSavegameJson(reread) != written) Broken("writing is not stable");
    return 0;
}
