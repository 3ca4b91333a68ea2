#pragma once

#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace dvservice {

// One player as the game reports itself (the fields the game posts).
struct PlayerInfo {
    std::string Name;
    std::string UserId;
    std::string UrlAvatar;
    int Rank = 0;
    int Score = 0;
    int CurrentMine = 0;
    int CurrentShaft = 0;
    int CurrentContinent = 0;
    bool operator==(const PlayerInfo&) const = default;
};

enum class Redemption { Accepted, Unknown, UsedUp };

struct RedeemResult {
    Redemption outcome = Redemption::Unknown;
    double superCash = 0;
};

// The service's data in one SQLite file: coupon codes with their reward and
// uses left, and the last info each player sent. Every statement binds its
// values; none is assembled from text that came from outside.
class Store {
public:
    // Opens (creating when absent) the database; throws std::runtime_error.
    explicit Store(const std::string& path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Adds or replaces a code (kept in lower case, as the game sends it).
    void AddCoupon(const std::string& code, double superCash, int uses);
    // Takes one use of the code, atomically, when it has one left.
    RedeemResult Redeem(const std::string& code);
    int UsesLeft(const std::string& code);

    void SavePlayer(const PlayerInfo& info);
    // The players known among `ids`, in the order asked; unknown ids are left out.
    std::vector<PlayerInfo> Players(const std::vector<std::string>& ids);

private:
    void Exec(const char* sql);
    sqlite3* db_ = nullptr;
};

std::string LowerAscii(std::string text);

}  // namespace dvservice
