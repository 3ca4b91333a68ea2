#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dv {

// What a player shows friends of themselves: a name of their own and one of
// the portraits every copy of the game carries. The portrait travels as an
// address of its own kind, so a friend's game shows its copy and downloads
// nothing.
namespace PlayerProfile {

inline constexpr std::array<std::string_view, 9> kAvatars{
    "corridor_junior",    "corridor_senior", "corridor_executive", "elevator_junior",  "elevator_senior",
    "elevator_executive", "ground_junior",   "ground_senior",      "ground_executive",
};
inline constexpr std::string_view kAvatarScheme = "deepvein:avatar/";
// Longest name, in characters: what a friends row shows whole.
inline constexpr size_t kMaxName = 14;

// The address a portrait is shared under; empty for one that is not among kAvatars.
std::string AvatarUrl(std::string_view avatar);
// The sprite a shared address names when it is one of our portraits; empty for any other.
std::string AvatarSprite(std::string_view url);
// The sprite of a portrait by its name.
std::string AvatarSpriteOf(std::string_view avatar);

// A typed name made fit to share: the blanks around it gone. Empty asks for the
// default name; none when it is longer than kMaxName or holds a control character
// or broken UTF-8.
std::optional<std::string> CleanName(std::string_view typed);
// The name friends see when the player has given none.
std::string DefaultName(std::string_view userId);

}  // namespace PlayerProfile
}  // namespace dv
