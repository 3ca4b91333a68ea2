#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

// Players as the game's web service knows them: the friends answer, and the
// player's own entry the friends and ranking views add to it.
struct UserInfoEntity {
    // Field order is the order the service's form receives them in.
    struct Param {
        std::string Name;
        std::string UserId;
        std::string UrlAvatar;
        int Rank = 0;
        int Score = 0;
        int CurrentMine = 0;   // within its continent, from 0
        int CurrentShaft = 0;  // from 1
        int CurrentContinent = 0;
        bool IsMe = false;

        // The shaft's place counted over the mines of one continent: a key, not a depth.
        int ShaftTotalIndex() const { return CurrentShaft + CurrentMine * 30; }
        bool operator==(const Param&) const = default;
    };

    std::vector<Param> Params;

    // Highest score first, equal scores in the order they came; Rank 1, 2, 3… in that order.
    void Sort();
};

// The most friends one answer may bring; the service caps its own queries the same.
inline constexpr size_t kMaxFriends = 200;

// The service's friends answer (docs/formats.md): a 2xx status with a JSON
// object whose "Params" is a list of players. It comes from outside, so an
// entry is kept only when it names a place in the game that exists (a known
// continent, mine and shaft), has an id, and keeps its texts short; the rest
// are left out. IsMe never comes from the answer. Anything that is not such
// an object at all is no answer (nullopt).
std::optional<UserInfoEntity> ParseFriendsAnswer(long status, std::string_view body);

// Whether `id` is one a player can give a friend: 1 to 32 letters, digits, '-' or '_'.
bool ValidUserId(std::string_view id);

}  // namespace dv
