#pragma once

#include <functional>
#include <string>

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

    void SetHasLikeFanpage(bool value) { Store(hasLikeFanpage_, value); }
    void SetSound(bool value) { Store(sound_, value); }
    void SetMusic(bool value) { Store(music_, value); }
    void SetNotification(bool value) { Store(notification_, value); }
    void SetLanguage(std::string value) {
        language_ = std::move(value);
        if (OnValueChanged) OnValueChanged();
    }

    void SetNotation(NumberFormatter::Notation value) {
        notation_ = value;
        if (OnValueChanged) OnValueChanged();
    }

    std::function<void()> OnValueChanged;

    friend bool operator==(const SettingData& a, const SettingData& b) {
        return a.hasLikeFanpage_ == b.hasLikeFanpage_ && a.sound_ == b.sound_ && a.music_ == b.music_ &&
               a.notification_ == b.notification_ && a.language_ == b.language_ &&
               a.notation_ == b.notation_;
    }

private:
    void Store(bool& field, bool value) {
        field = value;
        if (OnValueChanged) OnValueChanged();
    }

    bool hasLikeFanpage_ = false;
    bool sound_ = true;
    bool music_ = true;
    bool notification_ = true;
    std::string language_;
    NumberFormatter::Notation notation_ = NumberFormatter::Notation::Suffixes;
};

}  // namespace dv
