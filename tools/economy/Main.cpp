// Plays Grass mine 0 (and, for comparison, mines 1 and 2) with the shipped
// tables and the game's production model, prints when the milestones are
// reached with the income at each, compares mine 0 of the three continents,
// and checks the pacing targets. Exits 1 when a target is missed, so it can
// guard a table change.
//
//   economy [asset folder]      (default: the source tree's assets/)
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CardHaul.h"
#include "EfficientPlayer.h"
#include "data/DataTables.h"
#include "data/ItemType.h"
#include "data/names/MiscParams.h"

namespace {

using dv::economy::EfficientPlayer;
using dv::economy::Milestone;

constexpr double kMinute = 60, kHour = 3600, kDay = 86400;
// The card estimate's player: six adverts a day (boost top-ups and idle doublings), many players.
constexpr int kCardAdvertsPerDay = 6;
constexpr int kCardPlayers = 400;

std::string Duration(double s) {
    if (s < 0) return "not reached";
    if (s < kHour) return fmt::format("{:.1f} min", s / kMinute);
    if (s < 2 * kDay) return fmt::format("{:.2f} h", s / kHour);
    return fmt::format("{:.2f} d", s / kDay);
}

// Compares names as plain text and takes the first match, so a caller must spell a name just as it
// was recorded. The pointer leads into the player's own vector; use it before that player plays
// on, since a vector that grows moves its elements.
const Milestone* Find(const EfficientPlayer& p, const std::string& name) {
    for (const Milestone& m : p.Milestones())
        if (m.name == name) return &m;
    return nullptr;
}

// Gives -1 for a milestone that has no entry, the same mark Milestone itself starts with, so
// callers test the sign and need no null check.
double When(const EfficientPlayer& p, const std::string& name) {
    const Milestone* m = Find(p, name);
    return m ? m->seconds : -1;
}

// What an item gives, in seconds of the mine's income while played: a boost of
// x f over t seconds adds (f - 1) t; instant cash of t seconds pays about t
// (10 x the idle rate, and the idle rate is a tenth of the played one).
double ItemWorth(const dv::ItemsEntity::Param& item) {
    if (item.ItemType == static_cast<int>(dv::ItemType::IncomeFactor))
        return (item.CompleteIncomeIncreaseFactor - 1) * static_cast<double>(item.ActiveTimeSeconds);
    if (item.ItemType == static_cast<int>(dv::ItemType::InstantCash)) return static_cast<double>(item.InstantCashTime);
    return 0;
}

// The game's one rate of super cash for time, which a shaft bought for super
// cash and a rock's wait skipped both pay: 0.09 x (idle seconds)^0.79.
double ExchangePrice(double playedSeconds) {
    return std::floor(std::pow(10 * playedSeconds, 0.79) * 0.09);
}

// Each shop item against that rate, and when a player who watches no advert
// (super cash from big levels alone) has earned its price in Grass mine 0.
// A shop price against that rate, in the band the tables are made to.
constexpr double kShopShareLow = 0.05, kShopShareHigh = 0.06;

// Answers whether every price lies in the band.
bool PrintShop(const dv::DataTables& tables, const dv::ProductionData& data, double horizon) {
    std::vector<const dv::ItemsEntity::Param*> items;
    for (const auto& [id, item] : tables.ShopItemDictionary) items.push_back(item);
    std::vector<double> affordableAt(items.size(), -1);
    EfficientPlayer player(data, tables, 0, 0, {});
    const double samples[] = {kHour, 6 * kHour, kDay, 3 * kDay, 10 * kDay};
    std::vector<double> earned;
    for (double t = 10 * kMinute; t <= horizon; t += 10 * kMinute) {
        player.Play(t);
        for (size_t i = 0; i < items.size(); ++i)
            if (affordableAt[i] < 0 && player.SuperCashEarned() >= items[i]->SuperCashCost) affordableAt[i] = t;
        for (double sample : samples)
            if (std::abs(t - sample) < 1) earned.push_back(player.SuperCashEarned());
    }
    std::printf("super cash from levels alone, Grass mine 0:");
    for (size_t i = 0; i < earned.size(); ++i)
        std::printf(" %s %.0f;", Duration(samples[i]).c_str(), earned[i]);
    std::printf("\n%-6s %-22s %8s %12s %10s %14s %16s\n", "item", "gives", "price", "seconds/SC",
                "rate price", "price/rate", "earned without ads");
    bool inBand = true;
    for (size_t i = 0; i < items.size(); ++i) {
        const dv::ItemsEntity::Param& item = *items[i];
        const double worth = ItemWorth(item);
        const std::string gives =
            item.ItemType == static_cast<int>(dv::ItemType::IncomeFactor)
                ? fmt::format("x{:g} for {}", item.CompleteIncomeIncreaseFactor,
                              Duration(static_cast<double>(item.ActiveTimeSeconds)))
                : fmt::format("cash of {}", Duration(static_cast<double>(item.InstantCashTime)));
        const double rate = ExchangePrice(worth);
        const double share = item.SuperCashCost / rate;
        if (share < kShopShareLow || share > kShopShareHigh) inBand = false;
        std::printf("%-6d %-22s %8.0f %12.0f %10.0f %14.2f %16s\n", item.ItemID, gives.c_str(), item.SuperCashCost,
                    worth / item.SuperCashCost, rate, share, Duration(affordableAt[i]).c_str());
    }
    return inBand;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path assets = argc > 1 ? argv[1] : DEEPVEIN_SOURCE_ASSETS;
    const dv::DataTables tables = dv::DataTables::Load(assets);
    const dv::ProductionData data(tables);
    const double horizon = 30 * kDay;
    const std::vector<std::pair<std::string, double>> goals{
        {"laboratory price earned", dv::MISC_PARAMS::PRICE_UNLOCK_LABORATORY},
        {"second mine's price earned", tables.MineFactorsEntityParams.At(1).At(0)->Cost},
        {"third mine's price earned", tables.MineFactorsEntityParams.At(2).At(0)->Cost},
        {"first prestige's price earned", tables.MineFactorsEntityParams.At(0).At(1)->Cost},
        {"Sand continent's price earned", dv::MISC_PARAMS::PRICE_CONTINENT_SAND}};

    std::vector<std::unique_ptr<EfficientPlayer>> plays;
    for (int mineIndex = 0; mineIndex < 3; ++mineIndex) {
        plays.push_back(std::make_unique<EfficientPlayer>(data, tables, 0, mineIndex, goals));
        plays.back()->Play(horizon);
    }
    const EfficientPlayer& first = *plays[0];

    const std::vector<std::string> order{"first shaft manager",
                                         "5 shafts",
                                         "rock 1 paid",
                                         "10 shafts",
                                         "rock 2 paid",
                                         "rock 3 paid",
                                         "laboratory price earned",
                                         "second mine's price earned",
                                         "third mine's price earned",
                                         "first prestige's price earned",
                                         "Sand continent's price earned"};
    std::printf("%-32s %14s %14s   %14s %14s\n", "Grass mine 0", "time", "income/s", "mine 1 time",
                "mine 2 time");
    for (const std::string& name : order) {
        const Milestone* m = Find(first, name);
        std::printf("%-32s %14s %14s   %14s %14s\n", name.c_str(), Duration(m ? m->seconds : -1).c_str(),
                    m ? fmt::format("{:.3g}", m->incomePerSecond).c_str() : "-",
                    Duration(When(*plays[1], name)).c_str(), Duration(When(*plays[2], name)).c_str());
    }
    // The second mine is bought once mine 0 has earned its price and then
    // played from a fresh start alongside it; news in either mine counts.
    const double secondMineAt = When(first, "second mine's price earned");
    const double stretchUntil = std::max(When(first, "rock 2 paid"), 3 * kDay);
    std::vector<double> news = first.NewsTimes();
    if (secondMineAt >= 0) {
        EfficientPlayer second(data, tables, 0, 1, {goals[2]}, secondMineAt);
        second.Play(horizon);
        news.insert(news.end(), second.NewsTimes().begin(), second.NewsTimes().end());
        std::sort(news.begin(), news.end());
        // Either mine alone: the pair's cash together comes no later than the sooner of the two.
        std::printf("third mine's price earned by mine 1 alone, bought at %s: %s (mine 0 alone: %s)\n",
                    Duration(secondMineAt).c_str(), Duration(When(second, goals[2].first)).c_str(),
                    Duration(When(first, goals[2].first)).c_str());
    }
    const double stretch = dv::economy::LongestStretch(news, 0, stretchUntil);
    std::printf(
        "longest stretch without a new shaft, manager or rock until %s: %s in mines 0 and 1 together "
        "(second mine bought at %s), %s in mine 0 alone\n",
        Duration(stretchUntil).c_str(), Duration(stretch).c_str(), Duration(secondMineAt).c_str(),
        Duration(first.LongestStretchWithoutNews(0, stretchUntil)).c_str());
    std::printf("after 30 days: %d shafts, income %.3g/s\n", first.Shafts(), first.ActiveIncome());
    // The Sakura continent is paid in Sand cash: Sand's mine 0 from the day Sand is bought.
    EfficientPlayer sand(data, tables, 1, 0,
                         {{"Sakura continent's price earned", dv::MISC_PARAMS::PRICE_CONTINENT_SAKURA}});
    sand.Play(horizon);
    std::printf("Sakura continent's price (in Sand cash) earned by Sand mine 0: %s after Sand is bought\n",
                Duration(When(sand, "Sakura continent's price earned")).c_str());

    // Mine 0 of each continent from a fresh start, each buying its own
    // continent's income research with skill points bought for its own cash.
    const char* continents[] = {"Grass", "Sand", "Sakura"};
    const double sampleTimes[] = {30 * kMinute, 3 * kHour, kDay, 3 * kDay, 10 * kDay};
    std::vector<std::vector<double>> incomes(3);
    std::printf("\n%-8s", "mine 0");
    for (double t : sampleTimes) std::printf(" %12s", Duration(t).c_str());
    std::printf("   research levels, skill points bought (after %s); research's income factor at %s and %s\n",
                Duration(sampleTimes[4]).c_str(), Duration(sampleTimes[3]).c_str(), Duration(sampleTimes[4]).c_str());
    for (int continent = 0; continent < 3; ++continent) {
        EfficientPlayer player(data, tables, continent, 0, {});
        std::printf("%-8s", continents[continent]);
        std::vector<double> factors;
        for (double t : sampleTimes) {
            player.Play(t);
            incomes[continent].push_back(player.ActiveIncome());
            factors.push_back(player.ResearchFactor());
            std::printf(" %12.3g", player.ActiveIncome());
        }
        std::printf("   %d, %d; x%.3g, x%.3g\n", player.SkillLevels(), player.SkillPointsBought(), factors[3],
                    factors[4]);
    }
    bool neverPoorer = true, richerAtLast = true;
    for (int continent = 1; continent < 3; ++continent) {
        for (size_t i = 0; i < incomes[continent].size(); ++i)
            if (incomes[continent][i] < incomes[continent - 1][i]) neverPoorer = false;
        if (!(incomes[continent].back() > incomes[continent - 1].back())) richerAtLast = false;
    }
    std::printf("\n");
    const bool shopInBand = PrintShop(tables, data, horizon);
    std::printf("\n");

    struct Target {
        const char* text;
        bool met;
    };
    auto within = [&](const char* name, double lo, double hi) {
        const double t = When(first, name);
        return t >= lo && t <= hi;
    };
    bool laterFaster = true;
    for (const std::string& name : order) {
        const double t0 = When(*plays[0], name), t1 = When(*plays[1], name);
        if (t0 > 0 && (t1 < 0 || t1 > t0)) laterFaster = false;
    }
    const Target targets[] = {
        {"first shaft manager within 3 minutes", within("first shaft manager", 0, 3 * kMinute)},
        {"5 shafts within 30 minutes", within("5 shafts", 0, 30 * kMinute)},
        {"first rock paid within 1 to 3 hours", within("rock 1 paid", kHour, 3 * kHour)},
        {"second rock paid within 1 to 3 days", within("rock 2 paid", kDay, 3 * kDay)},
        {"no stretch longer than a day without a new shaft, manager or rock in the player's mines",
         stretch <= kDay},
        {"a later continent's mine 0 never earns less than the one before", neverPoorer},
        {"a later continent's mine 0 earns more after 10 days", richerAtLast},
        {"mine 1 reaches every milestone no later than mine 0", laterFaster},
        {"every shop price is 5 to 6 % of the super cash a shaft or a rock skip of the same worth costs",
         shopInBand},
    };
    // Worker cards: not part of the player above, whose chests would depend on how often it
    // comes back and watches adverts; their worth at two points, for the balance notes.
    std::printf("\nworker cards (Grass, %d adverts a day, mean of %d players): chests, station factors "
                "shaft / warehouse / elevator, income bonus, income factor\n",
                kCardAdvertsPerDay, kCardPlayers);
    for (int days : {3, 10}) {
        const dv::economy::CardHaul haul = dv::economy::HaulAfter(assets, days, kCardAdvertsPerDay, kCardPlayers, 7);
        std::printf("after %2d days: %5.1f chests, x%.2f / x%.2f / x%.2f, x%.2f, x%.2f\n", days, haul.chests,
                    haul.corridor, haul.ground, haul.elevator, haul.bonus, haul.income);
    }
    int missed = 0;
    for (const Target& t : targets) {
        std::printf("%s %s\n", t.met ? "[met]   " : "[MISSED]", t.text);
        missed += !t.met;
    }
    return missed ? 1 : 0;
}
