/*
 * Turns a station model, a chosen factor and the player's cash into the `UpgradeState` the dialog
 * shows. `ReadUpgradeState` picks the function for the model's kind, which first lets `FillCommon`
 * work out the offer and then builds the stat rows for the number of levels in that offer. `Read`
 * makes the figures and texts of a row, and `RowBuilder` collects the rows, with the total added
 * last but placed first. Nothing is kept between calls, so a change of level, factor or cash needs
 * a new reading.
 */
#include "mine/upgrades/UpgradeState.h"

#include <cmath>

#include "data/NumberFormatter.h"
#include "data/TextFormat.h"
#include "data/names/DataText.h"
#include "model/CorridorModel.h"
#include "model/ElevatorModel.h"
#include "model/GroundModel.h"
#include "model/StationLevels.h"

namespace dv {
namespace {

namespace TEXT = DATA_TEXT::DIALOG_UPGRADE;

// How a row reads its stat.
enum class RowKind { Money, Rate, Count, Plain };

struct RowReading {
    double amount = 0;
    std::string suffix;
    std::string value;
    std::string gain;
};

// Reads a stat now and `levels` ahead; the gain is the difference. Zero levels compare the value
// with itself, so the gain is 0. `levels` must stay within the maximum: a stat answers −1 beyond
// it, and a value of 50 would then show a gain of −51.
template <typename T>
RowReading Read(const AbstractStatValue<T>& stat, RowKind kind, int levels) {
    const double value = static_cast<double>(stat.Value());
    const double next = levels > 0 ? static_cast<double>(stat.ValueAtNextLevel(levels)) : value;
    const double diff = next - value;
    RowReading out;
    out.amount = value;
    switch (kind) {
        case RowKind::Count:
            out.value = std::to_string(static_cast<long long>(std::llround(value)));
            // Counts are whole numbers: going from 3 to 5 workers puts 2 after the plus text.
            out.gain = std::string(Text(TEXT::PLUS)) + std::to_string(static_cast<long long>(std::llround(diff)));
            break;
        case RowKind::Rate:
            out.suffix = Text(TEXT::PER_SECOND);
            out.value = NumberFormatter::MinifyFormat(value) + out.suffix;
            // Unlike the value, the gain of a rate carries no per-second suffix.
            out.gain = std::string(Text(TEXT::PLUS)) + NumberFormatter::MinifyFormat(diff);
            break;
        // Both kinds read alike; they differ in `Add`, where money gets the coin icon and a plain
        // number does not.
        case RowKind::Money:
        case RowKind::Plain:
            out.value = NumberFormatter::MinifyFormat(value);
            out.gain = std::string(Text(TEXT::PLUS)) + NumberFormatter::MinifyFormat(diff);
            break;
    }
    return out;
}

// Collects the rows of one station in display order. `Add` must run for every stat before
// `AddTotal`, because the total takes its colour from the bonuses seen so far.
class RowBuilder {
public:
    RowBuilder(int levels, bool isMax) : levels_(levels), isMax_(isMax) {}

    template <typename T>
    void Add(UpgradeType type, const AbstractStatValue<T>& stat, RowKind kind, bool coloured) {
        RowReading reading = Read(stat, kind, levels_);
        UpgradeRow row;
        row.type = type;
        row.amount = reading.amount;
        row.suffix = std::move(reading.suffix);
        row.value = std::move(reading.value);
        if (!isMax_) row.gain = std::move(reading.gain);
        row.withIcon = kind == RowKind::Money || kind == RowKind::Rate;
        // A row added with `coloured` false, such as the worker count, stays plain and cannot
        // colour the total either.
        row.bonus = coloured && stat.BonusValue() > 1;
        anyBonus_ = anyBonus_ || row.bonus;
        rows_.push_back(std::move(row));
    }

    // The total row goes first and is coloured when any other row is.
    template <typename T>
    void AddTotal(UpgradeType type, const AbstractStatValue<T>& stat, std::string gain = {}) {
        RowReading reading = Read(stat, RowKind::Rate, levels_);
        UpgradeRow row;
        row.type = type;
        row.amount = reading.amount;
        row.suffix = std::move(reading.suffix);
        row.value = std::move(reading.value);
        // A caller's own gain text replaces the computed one; an empty string means none was
        // given. At the maximum both are dropped.
        if (!isMax_) row.gain = gain.empty() ? std::move(reading.gain) : std::move(gain);
        row.withIcon = true;
        row.bonus = anyBonus_;
        rows_.insert(rows_.begin(), std::move(row));
    }

    // Moves the rows out, so it comes last and the builder is not used again.
    std::vector<UpgradeRow> Take() { return std::move(rows_); }

private:
    int levels_;
    bool isMax_;
    bool anyBonus_ = false;
    std::vector<UpgradeRow> rows_;
};

// Fills what the three kinds share, relying on their models having the same method names. The cost
// stat is passed in because the shaft names its getter differently. It must run before the rows
// are built, since they need `offer.levels` and `isMaxLevel`.
template <typename Station>
void FillCommon(UpgradeState& state, const Station& station, const AbstractStatValue<double>& cost,
                UpgradeFactor factor, double cash) {
    state.level = station.Level();
    state.isMaxLevel = station.IsMaxLevel();
    state.offer = MakeUpgradeOffer(station, cost, factor, cash);
    state.affordable = state.offer.CanBuy(cash);
    state.nextBigUpgradeLevel = station.NextBigUpgradeLevel();
    state.nextSuperCashGain = station.NextSuperCashGain();
    // The share of the way from the last big upgrade to the next: level 30 between 25 and 50 gives
    // 5 / 25 = 0.2. A station at its maximum shows a full bar without asking.
    state.progress =
        state.isMaxLevel
            ? 1.f
            : static_cast<float>(BigUpgradeProgress(station.Level(), station.LastBigUpgradeAtLevel(),
                                                    station.NextBigUpgradeLevel()));
}

UpgradeState Corridor(const CorridorModel& shaft, UpgradeFactor factor, double cash) {
    UpgradeState state;
    state.area = ManagerArea::Corridor;
    FillCommon(state, shaft, shaft.CorridorUpgradeCostStat(), factor, cash);
    state.title = FormatText(TEXT::TITLE_CORRIDOR, shaft.Tier(), shaft.Level());
    RowBuilder rows(state.offer.levels, state.isMaxLevel);
    rows.Add(UpgradeType::Miners, shaft.NumberOfWorkersStat(), RowKind::Count, false);
    rows.Add(UpgradeType::Walkingspeed, shaft.WalkingSpeedStat(), RowKind::Plain, true);
    rows.Add(UpgradeType::MiningSpeed, shaft.GainPerSecondStat(), RowKind::Rate, true);
    rows.Add(UpgradeType::WorkerCapacity, shaft.CapacityStat(), RowKind::Money, true);
    rows.AddTotal(UpgradeType::TotalExtraction, shaft.CompleteDollarPerSecondStat());
    state.rows = rows.Take();
    return state;
}

UpgradeState Elevator(const ElevatorModel& elevator, UpgradeFactor factor, double cash) {
    UpgradeState state;
    state.area = ManagerArea::Elevator;
    FillCommon(state, elevator, elevator.UpgradeCostStat(), factor, cash);
    state.title = FormatText(TEXT::TITLE_ELEVATOR, elevator.Level());
    RowBuilder rows(state.offer.levels, state.isMaxLevel);
    rows.Add(UpgradeType::Load, elevator.CapacityStat(), RowKind::Money, true);
    rows.Add(UpgradeType::MovementSpeed, elevator.SpeedStat(), RowKind::Plain, true);
    rows.Add(UpgradeType::LoadingSpeed, elevator.LoadingPerSecondStat(), RowKind::Rate, true);
    rows.AddTotal(UpgradeType::TotalTransportation, elevator.TransportingPerSecondStat());
    state.rows = rows.Take();
    return state;
}

UpgradeState Ground(const GroundModel& ground, UpgradeFactor factor, double cash) {
    UpgradeState state;
    state.area = ManagerArea::Ground;
    FillCommon(state, ground, ground.UpgradeCostStat(), factor, cash);
    state.title = FormatText(TEXT::TITLE_GROUND, ground.Level());
    const int levels = state.offer.levels;
    RowBuilder rows(levels, state.isMaxLevel);
    rows.Add(UpgradeType::Transporters, ground.NumberOfWorkersStat(), RowKind::Count, false);
    rows.Add(UpgradeType::Loadpertrans, ground.CapacityStat(), RowKind::Money, true);
    rows.Add(UpgradeType::LoadingSpeed, ground.LoadingPerSecondStat(), RowKind::Rate, true);
    rows.Add(UpgradeType::Walkingspeed, ground.WalkingSpeedStat(), RowKind::Plain, true);
    // The warehouse's total reads as a rate difference with no plus sign.
    const auto& total = ground.TransportingPerSecondStat();
    // With nothing to buy the difference is 0, and `AddTotal` leaves the text out at the maximum.
    const double diff = levels > 0 ? total.ValueAtNextLevel(levels) - total.Value() : 0;
    rows.AddTotal(UpgradeType::TotalTransportation, total,
                  NumberFormatter::MinifyFormat(diff) + std::string(Text(TEXT::PER_SECOND_SHORT)));
    state.rows = rows.Take();
    return state;
}

}  // namespace

// The visitor has one overload per model type, so a new kind of station in the variant needs its
// own here to compile. A null pointer of any kind gives the default state: no area, level 0, no
// rows and a full progress bar.
UpgradeState ReadUpgradeState(const IUpgradeStation::Model& model, UpgradeFactor factor, double cash) {
    struct Visitor {
        UpgradeFactor factor;
        double cash;
        UpgradeState operator()(const CorridorModel* m) const {
            return m ? Corridor(*m, factor, cash) : UpgradeState{};
        }
        UpgradeState operator()(const ElevatorModel* m) const {
            return m ? Elevator(*m, factor, cash) : UpgradeState{};
        }
        UpgradeState operator()(const GroundModel* m) const {
            return m ? Ground(*m, factor, cash) : UpgradeState{};
        }
    };
    return std::visit(Visitor{factor, cash}, model);
}

}  // namespace dv
