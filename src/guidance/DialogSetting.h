#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseDialog.h"
#include "shell/DialogId.h"

namespace dv {

class Button;
class DialogSettingItem;
class GameObject;

// The mine's settings: sound, music and reminders switched on and off (each
// change written at once), the privacy and agreement texts to read again,
// the maker's and the help pages, the one-time reward for visiting the
// maker's page, the language the game is read in, and the coupon entry.
class DialogSetting : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogSetting>& t);

    // Super cash a first visit of the maker's page pays.
    static constexpr double kPageReward = 200;

    Handle<DialogSettingItem> ItemSound;
    Handle<DialogSettingItem> ItemMusic;
    Handle<DialogSettingItem> ItemNotification;
    Handle<DialogSettingItem> ItemPage;
    Handle<DialogSettingItem> ItemStat;
    // Opens the privacy text, as the row always has; the language choice is ItemLanguageChoice.
    Handle<DialogSettingItem> ItemLanguage;
    Handle<DialogSettingItem> ItemHelp;
    Handle<DialogSettingItem> ItemLanguageChoice;
    Handle<DialogSettingItem> ItemCoupon;
    Handle<DialogSettingItem> ItemNotation;
    Handle<DialogSettingItem> ItemShare;
    Handle<DialogSettingItem> ItemKeptSaves;
    Handle<DialogSettingItem> ItemMoveSave;
    Handle<DialogSettingItem> ItemTextSize;
    Handle<Button> UserPrivacyButton;
    Handle<Button> UserAgreementButton;
    Handle<GameObject> UserPrivacy;
    Handle<GameObject> UserAgreement;

    void UpdateFromSetting();

    void ToggleSound();
    void ToggleMusic();
    void ToggleNotification();
    void ToggleShare();
    void VisitPage();
    void OpenHelp();
    void ShowPanel(GameObject* panel, bool shown);
    void ShowPrivacy() { ShowPanel(UserPrivacy.Get(), true); }
    void ShowAgreement() { ShowPanel(UserAgreement.Get(), true); }
    // The next language the game has a table for, in their sorted order.
    void NextLanguage();
    void OpenCoupon();
    // The next way of writing large amounts, in the order the formatter lists them.
    void NextNotation();
    // The next text size, 100 → 115 → 130 → 100 %.
    void NextTextSize();
    void OpenKeptSaves();
    void OpenMoveSave();

protected:
    void Awake() override;
    void ShowDialog(DialogId id);
    void OnLanguageChanged() override;
};

}  // namespace dv
