/*
 * Turns the friends answer from outside into checked players, and ranks a list of them.
 * ParseFriendsAnswer tests the status and the outer JSON shape, then hands the entries one by one
 * to ReadPlayer, which accepts a player only if all fields pass. Parsing neither sorts nor fills
 * Rank, so Sort has to run once the list is complete, and again after a player is added.
 */
#include "data/UserInfoEntity.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "data/ContinentType.h"

namespace dv {
namespace {

constexpr int kShaftsPerMine = 30;
// Longer names or addresses are not a player's: they would only stretch the rows.
constexpr size_t kMaxName = 64;
constexpr size_t kMaxUrl = 512;

// Reads through long long so that a number too big for int fails the range test instead of being
// narrowed to a wrong value. A missing field or a fraction, even 3.0, also fails.
bool ReadInt(const nlohmann::json& entry, const char* name, int low, int high, int& out) {
    const auto it = entry.find(name);
    if (it == entry.end() || !it->is_number_integer()) return false;
    const auto value = it->get<long long>();
    if (value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

bool ReadText(const nlohmann::json& entry, const char* name, size_t limit, std::string& out) {
    const auto it = entry.find(name);
    if (it == entry.end()) return true;  // absent is empty
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    // A text over the limit has already been stored in `out`, so the result must be heeded.
    return out.size() <= limit;
}

std::optional<UserInfoEntity::Param> ReadPlayer(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    UserInfoEntity::Param p;
    // An absent UserId reads as empty and is then refused by ValidUserId, which makes it the one
    // required text.
    const bool ok = ReadText(entry, "UserId", kMaxName, p.UserId) && ValidUserId(p.UserId) &&
                    ReadText(entry, "Name", kMaxName, p.Name) &&
                    ReadText(entry, "UrlAvatar", kMaxUrl, p.UrlAvatar) &&
                    ReadInt(entry, "Score", 0, std::numeric_limits<int>::max(), p.Score) &&
                    ReadInt(entry, "CurrentContinent", 0, CONTINENT_COUNT - 1, p.CurrentContinent) &&
                    ReadInt(entry, "CurrentMine", 0, MINES_PER_CONTINENT - 1, p.CurrentMine) &&
                    ReadInt(entry, "CurrentShaft", 1, kShaftsPerMine, p.CurrentShaft);
    if (!ok) return std::nullopt;
    return p;
}

}  // namespace

void UserInfoEntity::Sort() {
    std::stable_sort(Params.begin(), Params.end(),
                     [](const Param& a, const Param& b) { return a.Score > b.Score; });
    for (size_t i = 0; i < Params.size(); ++i) Params[i].Rank = static_cast<int>(i) + 1;
}

bool ValidUserId(std::string_view id) {
    if (id.empty() || id.size() > 32) return false;
    // Compares ASCII ranges rather than asking the locale, so the bytes of an accented letter are
    // refused.
    return std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

std::optional<UserInfoEntity> ParseFriendsAnswer(long status, std::string_view body) {
    if (status < 200 || status > 299) return std::nullopt;
    const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    const auto params = doc.find("Params");
    if (params == doc.end() || !params->is_array()) return std::nullopt;
    UserInfoEntity answer;
    for (const nlohmann::json& entry : *params) {
        // The cap counts players kept, so refused entries do not use it up.
        if (answer.Params.size() == kMaxFriends) break;
        if (auto player = ReadPlayer(entry)) answer.Params.push_back(std::move(*player));
    }
    return answer;
}

}  // namespace dv
