#pragma once

#include <array>
#include <vector>

#include "data/ChestType.h"
#include "progression/chests/ChestRolls.h"
#include "shell/BaseController.h"

namespace dv {

// The chests a player finds and what opening one gives. A component of the
// central game object: it hands out the chests of watched adverts and of days
// away, and rolls and credits an opened chest's parts.
//
// Chests from anywhere else (daily rewards, expeditions, items, the shop)
// are given with BaseController::AddChest(type, count, showEffect).
class ChestController : public BaseController {
public:
    // Held chests per type, Normal to Legendary.
    using ChestCounts = std::array<int, 4>;

    // One card of an opened chest, as the chest dialog shows it.
    struct OpenedCard {
        int id = 0;
        int parts = 0;
        // The card's level rose with these parts (a card at its maximum level
        // takes parts without rising).
        bool levelUp = false;
        friend bool operator==(const OpenedCard&, const OpenedCard&) = default;
    };

    // Every chest held, of every type.
    static int ChestCount();
    static int ChestCount(ChestType type);

    // The chests due for the local days since the last daily grant, at most
    // five, one on a first check; none on the same day or with the clock set
    // back. Granting them stamps the day and restarts the advert chances.
    // Nothing before the workshop is unlocked.
    ChestCounts GenerateDailyChest();

    // After every watched advert: a chest with the day's falling chance.
    void GenerateWatchAdChest();

    // The contents of one chest of `chestId` opened now; the first Normal
    // chest of a saved game is the tutorial's.
    ChestRolls::Contents GenerateParts(int chestId);

    // Opens one held chest: rolls it, credits the parts, spends the chest and
    // writes the saved game at once, so that a game ended during the opening
    // sequence finds the chest either still closed or already credited, and
    // a chest cannot be rolled again by ending the game. Empty when none of
    // that type is held.
    std::vector<OpenedCard> OpenChest(ChestType type);

protected:
    void Awake() override;
};

}  // namespace dv
