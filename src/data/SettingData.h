#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/NumberFormatter.h"

namespace dv {

// The player's settings. Every setter stores the value and then reports the
// change, which the data manager answers by writing the settings at once.
class SettingData {
public:
    bool HasLikeFanpage() const { return hasLikeFanpage_; }
    bool Sound() const { return sound_; }
    bool Music() const { return music_; }
    bool Notification() const { return notification_; }
    // The language the player reads ("en", "zh-Hans"); empty until one is
    // chosen, which the first start does from the system's locale.
    const std::string& Language() const { return language_; }
    // How large amounts are written.
    NumberFormatter::Notation Notation() const { return notation_; }
    // The text size in percent of the templates' own: one of TEXT_SIZES.
    int TextSize() const { return textSize_; }
    // Whether the player's progress goes to the game's web service for friends
    // to see, and the friends' progress is asked for: off until the player
    // turns it on; while off nothing but a coupon code leaves the device.
    bool SharePlayerInfo() const { return sharePlayerInfo_; }
    // The player's id at the service, made on the device when first needed.
    const std::string& UserId() const { return userId_; }
    // The ids of the friends whose progress the player follows.
    const std::vector<std::string>& FriendIds() const { return friendIds_; }
    // The name and portrait friends see (PlayerProfile); empty for the defaults.
    const std::string& PlayerName() const { return playerName_; }
    const std::string& PlayerAvatar() const { return playerAvatar_; }

    void SetHasLikeFanpage(bool value) { Store(hasLikeFanpage_, value); }
    void SetSound(bool value) { Store(sound_, value); }
    void SetMusic(bool value) { Store(music_, value); }
    void SetNotification(bool value) { Store(notification_, value); }
    void SetLanguage(std::string value) { Store(language_, std::move(value)); }

    void SetSharePlayerInfo(bool value) { Store(sharePlayerInfo_, value); }
    void SetUserId(std::string value) { Store(userId_, std::move(value)); }
    void SetFriendIds(std::vector<std::string> value) { Store(friendIds_, std::move(value)); }
    void SetPlayerName(std::string value) { Store(playerName_, std::move(value)); }
    void SetPlayerAvatar(std::string value) { Store(playerAvatar_, std::move(value)); }

    void SetNotation(NumberFormatter::Notation value) { Store(notation_, value); }
    // A size not in TEXT_SIZES reads as 100.
    void SetTextSize(int percent) { Store(textSize_, IsTextSize(percent) ? percent : 100); }

    static constexpr std::array<int, 3> TEXT_SIZES{100, 115, 130};
    static constexpr bool IsTextSize(int percent) {
        return percent == TEXT_SIZES[0] || percent == TEXT_SIZES[1] || percent == TEXT_SIZES[2];
    }

    std::function<void()> OnValueChanged;

    friend bool operator==(const SettingData& a, const SettingData& b) {
        return a.hasLikeFanpage_ == b.hasLikeFanpage_ && a.sound_ == b.sound_ && a.music_ == b.music_ &&
               a.notification_ == b.notification_ && a.language_ == b.language_ &&
               a.notation_ == b.notation_ && a.textSize_ == b.textSize_ &&
               a.sharePlayerInfo_ == b.sharePlayerInfo_ && a.userId_ == b.userId_ &&
               a.friendIds_ == b.friendIds_ && a.playerName_ == b.playerName_ &&
               a.playerAvatar_ == b.playerAvatar_;
    }

private:
    template <typename T>
    void Store(T& field, T value) {
        field = std::move(value);
        if (OnValueChanged) OnValueChanged();
    }

    bool hasLikeFanpage_ = false;
    bool sound_ = true;
    bool music_ = true;
    bool notification_ = true;
    std::string language_;
    NumberFormatter::Notation notation_ = NumberFormatter::Notation::Suffixes;
    int textSize_ = 100;
    bool sharePlayerInfo_ = false;
    std::string userId_;
    std::vector<std::string> friendIds_;
    std::string playerName_;
    std::string playerAvatar_;
};

}  // namespace dv
