/*
 * Converts game tables between CSV text and row records, driven by one list of columns per table.
 * Each Layout specialisation pairs header names with pointers to members, and parsing, formatting
 * and column lookup walk that same list, so a table needs no code of its own beyond its Layout and
 * an instantiation line. ParseTable checks the header first and then sends each cell through
 * ReadCell, which picks the conversion from the member's type. FormatTable goes the other way
 * through WriteCell. No state is kept between calls; problems in the text are reported through the
 * CsvReader with a column number.
 */
#include "data/TableCsv.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <span>
#include <variant>

#include "data/CsvReader.h"
#include "data/TableError.h"
#include "data/TableRows.h"

namespace dv {

namespace {

// The closed set of member types a column may have. ReadCell and WriteCell branch on the
// alternative held here, so a new member type needs an entry in this list and a branch in both
// functions; a member of an unlisted type does not compile in a Layout.
template <class Row>
using Member = std::variant<int Row::*, int64_t Row::*, double Row::*, bool Row::*, std::string Row::*,
                            std::vector<double> Row::*, std::vector<int> Row::*>;

// One CSV column of a table: the header text and the place in the row record where its cells go.
// It holds a pointer to member rather than an address, so one static list serves every row.
template <class Row>
struct Column {
    std::string_view name;
    Member<Row> member;
};

// The column layout of each table, in declaration order of its row record.
template <class Entity>
struct Layout;

// The header name is the member's own name, so the two can never drift apart.
// clang-format off
#define DV_COLUMN(Row, name) Column<Row>{#name, &Row::name}
// clang-format on

template <>
struct Layout<MineFactorsEntity> {
    using R = MineFactorsEntity::Param;
    // Returned by TableName and not compared with anything while parsing. It is written by hand
    // and need not follow the entity's type name: ItemsEntity uses "Item" and
    // CollectibleProductionFactorsEntity uses "CollectibleProduct".
    static constexpr std::string_view name = "Mine";
    // The order here is the file format: ParseTable compares the header position by position and
    // FormatTable writes in this order. Adding, removing or moving an entry therefore makes files
    // with the former header fail to load. The array's length is deduced from the list, so no
    // count has to be kept in step.
    static inline const std::array columns{DV_COLUMN(R, PrestigeCount), DV_COLUMN(R, MineNumber),
                                           DV_COLUMN(R, Cost), DV_COLUMN(R, Factor),
                                           DV_COLUMN(R, SuperCashGained)};
};
template <>
struct Layout<CorridorEntity> {
    using R = CorridorEntity::Param;
    static constexpr std::string_view name = "Corridor";
    // Tier comes first here, so Level is column 2, while in the elevator and warehouse tables it
    // is column 1. Column numbers hold for one entity only and should be looked up through
    // ColumnNumber.
    static inline const std::array columns{DV_COLUMN(R, Tier),
                                           DV_COLUMN(R, Level),
                                           DV_COLUMN(R, Cost),
                                           DV_COLUMN(R, NumberOfWorkers),
                                           DV_COLUMN(R, GainPerSecondPerWorker),
                                           DV_COLUMN(R, CapacityPerWorker),
                                           DV_COLUMN(R, WorkerWalkingSpeedPerSecond),
                                           DV_COLUMN(R, BigUpdate),
                                           DV_COLUMN(R, SuperCashReward)};
};
template <>
struct Layout<ElevatorEntity> {
    using R = ElevatorEntity::Param;
    static constexpr std::string_view name = "Elevator";
    static inline const std::array columns{DV_COLUMN(R, Level),
                                           DV_COLUMN(R, Cost),
                                           DV_COLUMN(R, Speed),
                                           DV_COLUMN(R, Capacity),
                                           DV_COLUMN(R, LoadingPerSecond),
                                           DV_COLUMN(R, BigUpdate),
                                           DV_COLUMN(R, SuperCashReward)};
};
template <>
struct Layout<WarehouseEntity> {
    using R = WarehouseEntity::Param;
    static constexpr std::string_view name = "Warehouse";
    static inline const std::array columns{DV_COLUMN(R, Level),
                                           DV_COLUMN(R, Cost),
                                           DV_COLUMN(R, NumberOfWorkers),
                                           DV_COLUMN(R, CapacityPerWorker),
                                           DV_COLUMN(R, WorkerWalkingSpeedPerSecond),
                                           DV_COLUMN(R, LoadingPerSecond),
                                           DV_COLUMN(R, BigUpdate),
                                           DV_COLUMN(R, SuperCashReward)};
};
template <>
struct Layout<ManagerEntity> {
    using R = ManagerEntity::Param;
    static constexpr std::string_view name = "Manager";
    static inline const std::array columns{DV_COLUMN(R, ManagerID),    DV_COLUMN(R, Name),
                                           DV_COLUMN(R, RarityID),     DV_COLUMN(R, EffectID),
                                           DV_COLUMN(R, Area),         DV_COLUMN(R, DelayPerClickInSeconds),
                                           DV_COLUMN(R, ValueX),       DV_COLUMN(R, ActiveTime),
                                           DV_COLUMN(R, Cooldown),     DV_COLUMN(R, AvailableThroughPurchase),
                                           DV_COLUMN(R, RatingReward), DV_COLUMN(R, ManagerBuyOrder)};
};
template <>
struct Layout<ManagerEffectEntity> {
    using R = ManagerEffectEntity::Param;
    static constexpr std::string_view name = "ManagerEffect";
    static inline const std::array columns{DV_COLUMN(R, EffectID), DV_COLUMN(R, EffectName),
                                           DV_COLUMN(R, StringId), DV_COLUMN(R, Area),
                                           DV_COLUMN(R, EffectDescription)};
};
template <>
struct Layout<ItemsEntity> {
    using R = ItemsEntity::Param;
    static constexpr std::string_view name = "Item";
    static inline const std::array columns{DV_COLUMN(R, ItemID),
                                           DV_COLUMN(R, ItemType),
                                           DV_COLUMN(R, SuperCashCost),
                                           DV_COLUMN(R, ActiveTimeSeconds),
                                           DV_COLUMN(R, CompleteIncomeIncreaseFactor),
                                           DV_COLUMN(R, InstantCashTime),
                                           DV_COLUMN(R, CanBeBoughtInItemShop),
                                           DV_COLUMN(R, SuperCashAmount),
                                           DV_COLUMN(R, InstantCashAmount),
                                           DV_COLUMN(R, SkillPointAmount),
                                           DV_COLUMN(R, SkillPathID),
                                           DV_COLUMN(R, ChestNumber),
                                           DV_COLUMN(R, ChestType)};
};
template <>
struct Layout<DailyRewardEntity> {
    using R = DailyRewardEntity::Param;
    static constexpr std::string_view name = "ItemDailyReward";
    static inline const std::array columns{DV_COLUMN(R, CycleCount), DV_COLUMN(R, ItemID),
                                           DV_COLUMN(R, IsBigReward)};
};
template <>
struct Layout<SkillEntity> {
    using R = SkillEntity::Param;
    static constexpr std::string_view name = "Skill";
    static inline const std::array columns{DV_COLUMN(R, SkillID),  DV_COLUMN(R, ParentId),
                                           DV_COLUMN(R, EffectId), DV_COLUMN(R, SkillPathID),
                                           DV_COLUMN(R, MaxLevel), DV_COLUMN(R, MaxSkillPoints),
                                           DV_COLUMN(R, IsMajor),  DV_COLUMN(R, ParamX),
                                           DV_COLUMN(R, ParamY),   DV_COLUMN(R, SkillPoint)};
};
template <>
struct Layout<CollectiblesEntity> {
    using R = CollectiblesEntity::Param;
    static constexpr std::string_view name = "Collectible";
    static inline const std::array columns{
        DV_COLUMN(R, CollectibleID),     DV_COLUMN(R, CollectibleType),
        DV_COLUMN(R, RarityID),          DV_COLUMN(R, Variant),
        DV_COLUMN(R, MaxLevel),          DV_COLUMN(R, IsActivated),
        DV_COLUMN(R, SecondaryEffectId), DV_COLUMN(R, SecondaryEffectTargetId)};
};
template <>
struct Layout<CollectibleProductionFactorsEntity> {
    using R = CollectibleProductionFactorsEntity::Param;
    static constexpr std::string_view name = "CollectibleProduct";
    static inline const std::array columns{DV_COLUMN(R, CollectibleID), DV_COLUMN(R, CollectibleLevel),
                                           DV_COLUMN(R, ProductionFactor), DV_COLUMN(R, PartsRequired),
                                           DV_COLUMN(R, SecondaryEffectFactor)};
};
template <>
struct Layout<CollectiblePartsChestsEntity> {
    using R = CollectiblePartsChestsEntity::Param;
    static constexpr std::string_view name = "CollectibleChest";
    static inline const std::array columns{DV_COLUMN(R, ChestID), DV_COLUMN(R, PartsInChest),
                                           DV_COLUMN(R, DifferentPartsAmount), DV_COLUMN(R, SuperCashCost)};
};
template <>
struct Layout<CollectiblePartsLootTablesEntity> {
    using R = CollectiblePartsLootTablesEntity::Param;
    static constexpr std::string_view name = "CollectibleLootTable";
    static inline const std::array columns{DV_COLUMN(R, ChestID), DV_COLUMN(R, RarityID),
                                           DV_COLUMN(R, MinAmount), DV_COLUMN(R, MinRoll),
                                           DV_COLUMN(R, MaxRoll)};
};
template <>
struct Layout<ExpeditionEntity> {
    using R = ExpeditionEntity::Param;
    static constexpr std::string_view name = "Expedition";
    static inline const std::array columns{DV_COLUMN(R, Rarity),       DV_COLUMN(R, DurationMin),
                                           DV_COLUMN(R, DurationMax),  DV_COLUMN(R, SuperCashMin),
                                           DV_COLUMN(R, SuperCashMax), DV_COLUMN(R, NumberItem),
                                           DV_COLUMN(R, Items)};
};

#undef DV_COLUMN

// ---- reading cells -------------------------------------------------------

template <class T>
bool ReadNumber(std::string_view text, T& out) {
    // An empty cell is an error for a number, not a zero; only string and list members accept
    // empty text.
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = first + text.size();
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>) {
        // The general format takes both plain and exponent notation, such as 1500 and 1.5e3. It
        // also takes "inf" and "nan", which is why a successful parse is still checked for being
        // finite.
        r = std::from_chars(first, last, out, std::chars_format::general);
        if (r.ec == std::errc() && !std::isfinite(out)) return false;
    } else {
        r = std::from_chars(first, last, out);
    }
    // The whole text must be consumed: "12.5" read as an int stops at the dot and is refused, as
    // is "12 " with a trailing space. A value too large for T fails through ec. After a partial
    // match out has already been written, so callers must not use it when this returns false.
    return r.ec == std::errc() && r.ptr == last;
}

// Accepts just these eight spellings, without trimming or general case folding, so "tRUE" or "yes"
// is refused and out stays as it was. WriteCell writes only the lower-case words, so a cell read
// as "1" is written back as "true".
bool ReadBool(std::string_view text, bool& out) {
    if (text == "true" || text == "True" || text == "TRUE" || text == "1") {
        out = true;
        return true;
    }
    if (text == "false" || text == "False" || text == "FALSE" || text == "0") {
        out = false;
        return true;
    }
    return false;
}

// Wording for the error messages, chosen at compile time from the type that failed to parse.
template <class T>
constexpr std::string_view TypeName() {
    if constexpr (std::is_same_v<T, int>) return "whole number";
    if constexpr (std::is_same_v<T, int64_t>) return "whole number (64-bit)";
    if constexpr (std::is_same_v<T, double>) return "finite number";
    return "value";
}

// Splits a cell at semicolons and parses each piece as a number. "10;20;30" gives three values.
// "10;;30" fails at item 2 because the piece is empty, and "10;" fails at item 2 for the same
// reason, so a trailing separator is not allowed.
template <class T>
void ReadList(const CsvReader& reader, const CsvReader::Cell& cell, std::string_view columnName,
              std::vector<T>& out) {
    out.clear();
    // An empty cell means an empty list. It has to be handled before the loop, which would
    // otherwise see one empty item and report it. WriteCell produces the same empty text for an
    // empty list.
    if (cell.text.empty()) return;
    std::size_t start = 0;
    // Counted from 1 and used only in the message, so that a bad entry can be found inside a long
    // list.
    int position = 1;
    while (true) {
        std::size_t semi = cell.text.find(';', start);
        // For the last item semi is npos, and passing npos as the length takes the rest of the
        // text.
        std::string_view item = cell.text.substr(start, semi == std::string_view::npos ? semi : semi - start);
        T value{};
        if (!ReadNumber(item, value))
            reader.Fail(cell.column, fmt::format("{}: item {} \"{}\" is not a {}", columnName, position, item,
                                                 TypeName<T>()));
        out.push_back(value);
        if (semi == std::string_view::npos) break;
        start = semi + 1;
        ++position;
    }
}

// Fills one member of row from one cell. The visit recovers the member's static type, and the
// constexpr branches then compile only the conversion that fits it; the final branch covers int,
// int64_t and double.
template <class Row>
void ReadCell(const CsvReader& reader, const CsvReader::Cell& cell, const Column<Row>& column, Row& row) {
    std::visit(
        [&](auto member) {
            auto& field = row.*member;
            using T = std::remove_reference_t<decltype(field)>;
            if constexpr (std::is_same_v<T, std::string>) {
                // Text is taken as it comes, including empty text, and copied into the row's own
                // string.
                field.assign(cell.text);
            } else if constexpr (std::is_same_v<T, bool>) {
                if (!ReadBool(cell.text, field))
                    reader.Fail(cell.column,
                                fmt::format("{}: \"{}\" is not true or false", column.name, cell.text));
            } else if constexpr (std::is_same_v<T, std::vector<double>> ||
                                 std::is_same_v<T, std::vector<int>>) {
                ReadList(reader, cell, column.name, field);
            } else {
                if (!ReadNumber(cell.text, field))
                    reader.Fail(cell.column,
                                fmt::format("{}: \"{}\" is not a {}", column.name, cell.text, TypeName<T>()));
            }
        },
        column.member);
}

// ---- writing cells -------------------------------------------------------

template <class T>
void WriteNumber(std::string& out, T value) {
    // Room for the longest results: 20 characters for an int64_t and 24 for a double in its
    // shortest form. That shortest form still reads back as exactly the same double, so formatting
    // a table does not round its values.
    char buffer[32];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, r.ptr);
}

// Quotes a text only when it holds a comma or a quote, and doubles the quotes inside. For example,
// a "b", c becomes "a ""b"", c" while plain words are written unchanged.
void WriteText(std::string& out, const std::string& text) {
    bool quote = text.find_first_of(",\"") != std::string::npos;
    if (!quote) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// The counterpart of ReadCell; the separators and spellings used here must stay among those
// ReadCell accepts.
template <class Row>
void WriteCell(std::string& out, const Column<Row>& column, const Row& row) {
    std::visit(
        [&](auto member) {
            // The row is const here, so the deduced type carries const as well; it must be
            // stripped along with the reference or none of the type comparisons below would match.
            const auto& field = row.*member;
            using T = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<T, std::string>) {
                WriteText(out, field);
            } else if constexpr (std::is_same_v<T, bool>) {
                out += field ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::vector<double>> ||
                                 std::is_same_v<T, std::vector<int>>) {
                for (std::size_t i = 0; i < field.size(); ++i) {
                    // The separator goes before every item but the first, so no trailing semicolon
                    // appears, which ReadList would refuse.
                    if (i) out += ';';
                    WriteNumber(out, field[i]);
                }
            } else {
                WriteNumber(out, field);
            }
        },
        column.member);
}

}  // namespace

template <class Entity>
std::string_view TableName() {
    return Layout<Entity>::name;
}

// Gives the column's position counted from 1, matching the numbers used in parse errors, or 0 when
// the table has no such column. For ElevatorEntity "Speed" gives 3. The comparison is exact,
// including case.
template <class Entity>
int ColumnNumber(std::string_view columnName) {
    const auto& columns = Layout<Entity>::columns;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == columnName) return static_cast<int>(i) + 1;
    return 0;
}

// Reads a whole table or reports the first problem found. Rows are collected in a local table that
// is returned only at the end, so an exception never leaves the caller with half a table.
template <class Entity>
Entity ParseTable(std::string_view text, const std::string& fileName) {
    const auto& columns = Layout<Entity>::columns;
    CsvReader reader(text, fileName);
    if (!reader.NextRow()) throw TableError(fileName, 1, 0, "empty file: the header row is missing");

    const auto& header = reader.Cells();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // This check must come before the name check, which indexes header[i] and so relies on
        // Fail not returning when the header is too short.
        if (i >= header.size())
            reader.Fail(static_cast<int>(i) + 1,
                        fmt::format("header: column {} is missing", columns[i].name));
        if (header[i].text != columns[i].name)
            reader.Fail(header[i].column, fmt::format("header: expected column {}, found \"{}\"",
                                                      columns[i].name, header[i].text));
    }
    // The loop has matched every expected name by now, so anything left over is an extra column;
    // the first such one is reported.
    if (header.size() > columns.size())
        reader.Fail(header[columns.size()].column,
                    fmt::format("header: unknown column \"{}\"", header[columns.size()].text));

    Entity table;
    // Rows are about the same length, so the byte count gives a good first guess.
    table.Params.reserve(text.size() / 24 + 1);
    while (reader.NextRow()) {
        const auto& cells = reader.Cells();
        // Must hold before cells are indexed by column below. The number reported is the first
        // position where row and header differ: with 7 columns, a row of 5 cells is reported at
        // column 6 and a row of 9 cells at column 8.
        if (cells.size() != columns.size())
            reader.Fail(static_cast<int>(std::min(cells.size(), columns.size())) + 1,
                        fmt::format("row has {} cells, the header has {}", cells.size(), columns.size()));
        // The row is created in place and then filled member by member. The reference stays valid
        // because nothing else is appended until the next turn of the loop.
        auto& row = table.Params.emplace_back();
        for (std::size_t i = 0; i < columns.size(); ++i) ReadCell(reader, cells[i], columns[i], row);
    }
    // The reservation above is a guess that may be far too large for tables with long rows, so the
    // spare capacity is offered back.
    table.Params.shrink_to_fit();
    return table;
}

// Writes the header and then one line per row, each ended by a newline, the last included. A table
// without rows gives the header line alone.
template <class Entity>
std::string FormatTable(const Entity& table) {
    const auto& columns = Layout<Entity>::columns;
    std::string out;
    // Only a size estimate to cut down on reallocations, at 16 bytes per cell: 10 rows of 7
    // columns reserve 64 + 1120 = 1184 bytes. Longer content still fits, since the string grows as
    // needed.
    out.reserve(64 + table.Params.size() * 16 * columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i) out += ',';
        out += columns[i].name;
    }
    out += '\n';
    for (const auto& row : table.Params) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i) out += ',';
            WriteCell(out, columns[i], row);
        }
        out += '\n';
    }
    return out;
}

// The function templates are defined in this source file, so other source files can link only
// against the instantiations made here. The macro emits all four functions for one entity.
#define DV_TABLE(Entity)                                                      \
    template std::string_view TableName<Entity>();                            \
    template int ColumnNumber<Entity>(std::string_view);                      \
    template Entity ParseTable<Entity>(std::string_view, const std::string&); \
    template std::string FormatTable<Entity>(const Entity&);

// Each entity with a Layout above is listed once. A new table needs both its Layout and a line
// here; without the line, callers elsewhere fail at link time.
DV_TABLE(MineFactorsEntity)
DV_TABLE(CorridorEntity)
DV_TABLE(ElevatorEntity)
DV_TABLE(WarehouseEntity)
DV_TABLE(ManagerEntity)
DV_TABLE(ManagerEffectEntity)
DV_TABLE(ItemsEntity)
DV_TABLE(DailyRewardEntity)
DV_TABLE(SkillEntity)
DV_TABLE(CollectiblesEntity)
DV_TABLE(CollectibleProductionFactorsEntity)
DV_TABLE(CollectiblePartsChestsEntity)
DV_TABLE(CollectiblePartsLootTablesEntity)
DV_TABLE(ExpeditionEntity)

#undef DV_TABLE

}  // namespace dv
