#include "data/PlayerProfile.h"

#include <algorithm>

#include "engine/Utf8.h"

namespace dv::PlayerProfile {
namespace {

constexpr std::string_view kSpriteFolder = "Images/UI/avatar/";
constexpr char32_t kReplacement = 0xFFFD;

bool Known(std::string_view avatar) {
    return std::find(kAvatars.begin(), kAvatars.end(), avatar) != kAvatars.end();
}

}  // namespace

std::string AvatarUrl(std::string_view avatar) {
    return Known(avatar) ? std::string(kAvatarScheme) + std::string(avatar) : std::string();
}

std::string AvatarSprite(std::string_view url) {
    if (!url.starts_with(kAvatarScheme)) return {};
    return AvatarSpriteOf(url.substr(kAvatarScheme.size()));
}

std::string AvatarSpriteOf(std::string_view avatar) {
    return Known(avatar) ? std::string(kSpriteFolder) + std::string(avatar) : std::string();
}

std::optional<std::string> CleanName(std::string_view typed) {
    std::u32string name = utf8::Decode(typed);
    const auto blank = [](char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; };
    while (!name.empty() && blank(name.front())) name.erase(name.begin());
    while (!name.empty() && blank(name.back())) name.pop_back();
    if (name.size() > kMaxName) return std::nullopt;
    // Decoding turns broken bytes into the replacement character: such a name was not typed.
    if (std::any_of(name.begin(), name.end(),
                    [](char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == kReplacement; }))
        return std::nullopt;
    return utf8::Encode(name);
}

std::string DefaultName(std::string_view userId) {
    return "Delver " + std::string(userId.substr(0, 4));
}

}  // namespace dv::PlayerProfile
