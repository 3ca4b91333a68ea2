// Any bytes as one table file: parsing and index building either succeed or
// throw TableError, never crash; whatever parses writes back to text that
// parses to the same text again. The first byte picks the table.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/DataTables.h"
#include "data/TableCsv.h"
#include "data/TableError.h"

namespace {

// Feeds the fuzzer's bytes to one table parser and aborts when a table that parsed does not
// survive being written and read again. The first byte picks a member of DataTables, and the type
// of that member pointer decides which Entity is parsed. Input refused with TableError ends the
// run quietly, while any other exception escapes and counts as a crash.
template <class Entity>
void Try(std::string_view text, Entity dv::DataTables::*table) {
    Entity parsed;
    try {
        parsed = dv::ParseTable<Entity>(text, "fuzz.csv");
    } catch (const dv::TableError&) {
        return;
    }
    std::string written = dv::FormatTable(parsed);
    // Text is compared with text, so the first parse may normalise the input. This second parse
    // stands outside the try blocks: a TableError over our own output escapes and fails the run.
    if (dv::FormatTable(dv::ParseTable<Entity>(written, "fuzz.csv")) != written) {
        std::fprintf(stderr, "written table does not read back\n");
        std::abort();
    }
    dv::DataTables tables;
    // The other tables stay default constructed, so a TableError from the index building is an
    // accepted result.
    tables.*table = std::move(parsed);
    try {
        tables.BuildIndexes();
    } catch (const dv::TableError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // At least one byte is there, so size - 1 cannot wrap; a lone byte gives an empty text.
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    using T = dv::DataTables;
    // Remainder 13 goes to default: a first byte of 27 picks ExpeditionEntity.
    switch (data[0] % 14) {
        case 0:
            Try(text, &T::MineFactorsEntity);
            break;
        case 1:
            Try(text, &T::CorridorEntity);
            break;
        case 2:
            Try(text, &T::ElevatorEntity);
            break;
        case 3:
            Try(text, &T::WarehouseEntity);
            break;
        case 4:
            Try(text, &T::ManagerEntity);
            break;
        case 5:
            Try(text, &T::ManagerEffectEntity);
            break;
        case 6:
            Try(text, &T::ItemsEntity);
            break;
        case 7:
            Try(text, &T::DailyRewardEntity);
            break;
        case 8:
            Try(text, &T::SkillEntity);
            break;
        case 9:
            Try(text, &T::CollectiblesEntity);
            break;
        case 10:
            Try(text, &T::CollectibleProductionFactorsEntity);
            break;
        case 11:
            Try(text, &T::CollectiblePartsChestsEntity);
            break;
        case 12:
            Try(text, &T::CollectiblePartsLootTablesEntity);
            break;
        default:
            Try(text, &T::ExpeditionEntity);
            break;
    }
    return 0;
}
