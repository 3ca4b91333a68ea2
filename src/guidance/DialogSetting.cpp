/*
 * Shows the game's settings as rows and carries out what each row's button does. Two tables of
 * member pointers drive the work: Awake binds a listener for each entry, and UpdateFromSetting
 * reads the switch table again to draw the on and off states. The values live in the DataManager's
 * SettingData, not in the dialog; a toggle only changes them there, and the rows are redrawn
 * through OnSettingChangeCallback. Language, notation and text size step round a list and hand the
 * next value to a shared Switch function, while other rows open a page, a panel or another dialog.
 */
#include "guidance/DialogSetting.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/TextFormat.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/Languages.h"
#include "engine/Log.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "guidance/DialogSettingItem.h"
#include "services/AnalyticController.h"
#include "services/GameServices.h"
#include "services/LocalNotificationController.h"
#include "shell/BackgroundDialog.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"
#include "shell/LanguageSetting.h"
#include "shell/NotationSetting.h"
#include "shell/TextSizeSetting.h"

namespace dv {
namespace {

constexpr std::string_view kBarOn = "Images/UI/Settings/popup_settings_bar";
constexpr std::string_view kBarOff = "Images/UI/Settings/popup_settings_bar_off";
// Shown on the notation row's button: "12.3B", "1.23e10" or "12.3e9".
constexpr double kNotationExample = 1.23e10;

// Returns a reference to the live settings, so a setter called through it changes the game's own
// data and not a copy.
SettingData& Settings() {
    return DataManager::Instance().SettingData();
}

// Picture and caption are checked separately, so a row that lacks one still shows its state
// through the other.
void ShowSwitch(DialogSettingItem* item, bool on) {
    if (!item) return;
    if (item->ButtonImage) item->ButtonImage->SetSprite(std::string(on ? kBarOn : kBarOff));
    if (item->ButtonText)
        item->ButtonText->SetTextKey(on ? DATA_TEXT::SETTINGS::ON : DATA_TEXT::SETTINGS::OFF);
}

// Rows whose button switches a setting: the setting it shows, and the switch.
struct SwitchRow {
    // A pointer to a member, not a handle: the table is a compile-time constant made before any
    // dialog exists, and each use joins it to an instance with this->*.
    Handle<DialogSettingItem> DialogSetting::*item;
    bool (SettingData::*value)() const;
    void (DialogSetting::*toggle)();
};
// Used both to bind the buttons and to draw the states, so a row added here gets both. With
// Sound() true, ItemSound shows kBarOn and the ON caption, and a tap runs ToggleSound.
constexpr SwitchRow kSwitches[] = {
    {&DialogSetting::ItemSound, &SettingData::Sound, &DialogSetting::ToggleSound},
    {&DialogSetting::ItemMusic, &SettingData::Music, &DialogSetting::ToggleMusic},
    {&DialogSetting::ItemNotification, &SettingData::Notification, &DialogSetting::ToggleNotification},
    {&DialogSetting::ItemShare, &SettingData::SharePlayerInfo, &DialogSetting::ToggleShare},
};

// Rows whose button does something.
struct ActionRow {
    // There is no value here, so UpdateFromSetting does not reach these rows through the table;
    // the page, notation and text size captions are set there by hand.
    Handle<DialogSettingItem> DialogSetting::*item;
    void (DialogSetting::*action)();
};
// ItemLanguage opens the privacy text, as that row always has; ItemLanguageChoice switches the language.
constexpr ActionRow kActions[] = {
    {&DialogSetting::ItemPage, &DialogSetting::VisitPage},
    {&DialogSetting::ItemStat, &DialogSetting::ShowAgreement},
    {&DialogSetting::ItemLanguage, &DialogSetting::ShowPrivacy},
    {&DialogSetting::ItemHelp, &DialogSetting::OpenHelp},
    {&DialogSetting::ItemLanguageChoice, &DialogSetting::NextLanguage},
    {&DialogSetting::ItemCoupon, &DialogSetting::OpenCoupon},
    {&DialogSetting::ItemNotation, &DialogSetting::NextNotation},
    {&DialogSetting::ItemTextSize, &DialogSetting::NextTextSize},
    {&DialogSetting::ItemKeptSaves, &DialogSetting::OpenKeptSaves},
    {&DialogSetting::ItemMoveSave, &DialogSetting::OpenMoveSave},
};

// A row or button that is not there is passed over, so a layout may leave rows out.
void Bind(DialogSettingItem* item, const Object* owner, std::function<void()> action) {
    if (item && item->ButtonMain) item->ButtonMain->AddListener(owner, std::move(action));
}

void LogEvent(std::string_view name) {
    if (GameController* game = GameController::Instance(); game && game->AnalyticController)
        game->AnalyticController->LogEvent(name);
}

// Does nothing but log when the address is empty or the platform gave no way to open one.
void Open(const std::string& url) {
    const GameServices& services = GameServices::Current();
    if (url.empty() || !services.openUrl) {
        log::Info("settings: no browser or no address to open");
        return;
    }
    services.openUrl(url);
}

}  // namespace

void DialogSetting::Describe(PropertyTable<DialogSetting>& t) {
    using D = DialogSetting;
    t.Add("ItemSound", &D::ItemSound)
        .Add("ItemMusic", &D::ItemMusic)
        .Add("ItemNotification", &D::ItemNotification)
        .Add("ItemPage", &D::ItemPage)
        .Add("ItemStat", &D::ItemStat)
        .Add("ItemLanguage", &D::ItemLanguage)
        .Add("ItemHelp", &D::ItemHelp)
        .Add("ItemLanguageChoice", &D::ItemLanguageChoice)
        .Add("ItemCoupon", &D::ItemCoupon)
        .Add("ItemNotation", &D::ItemNotation)
        .Add("ItemShare", &D::ItemShare)
        .Add("ItemTextSize", &D::ItemTextSize)
        .Add("ItemKeptSaves", &D::ItemKeptSaves)
        .Add("ItemMoveSave", &D::ItemMoveSave)
        .Add("UserPrivacyButton", &D::UserPrivacyButton)
        .Add("UserAgreementButton", &D::UserAgreementButton)
        .Add("UserPrivacy", &D::UserPrivacy)
        .Add("UserAgreement", &D::UserAgreement);
}

DV_REGISTER_COMPONENT(DialogSetting);

void DialogSetting::Awake() {
    BaseDialog::Awake();
    if (BackgroundDialog* background = Background())
        background->SetTitle(Text(DATA_TEXT::DIALOG_SETTING_TITLE));
    // The toggles do not redraw their rows themselves; this callback is what brings a changed
    // setting back onto the screen.
    DataManager::Instance().OnSettingChangeCallback.Add(this, [this] { UpdateFromSetting(); });
    // The row is captured by value, so each listener keeps its own pointers after the loop has
    // moved on.
    for (const SwitchRow& row : kSwitches)
        Bind((this->*row.item).Get(), this, [this, row] { (this->*row.toggle)(); });
    for (const ActionRow& row : kActions)
        Bind((this->*row.item).Get(), this, [this, row] { (this->*row.action)(); });
    // These two buttons close the panels; the ItemLanguage and ItemStat rows open them.
    if (UserPrivacyButton)
        UserPrivacyButton->AddListener(this, [this] { ShowPanel(UserPrivacy.Get(), false); });
    if (UserAgreementButton)
        UserAgreementButton->AddListener(this, [this] { ShowPanel(UserAgreement.Get(), false); });
    ShowPanel(UserPrivacy.Get(), false);
    ShowPanel(UserAgreement.Get(), false);
    // Called by hand for the first fill; it ends in UpdateFromSetting, so captions and switch
    // states are both set before Awake returns.
    OnLanguageChanged();
}

// The page row's label is a finished string, the translated text with the super cash sprite joined
// on, and not a text key, so it has to be built again for a new language.
void DialogSetting::OnLanguageChanged() {
    if (ItemPage && ItemPage->TextContent)
        ItemPage->TextContent->SetText(std::string(Text(DATA_TEXT::SETTINGS::LIKE_PAGE)) +
                                       std::string(DATA_RESOURCES::TEXT_SPRITE::SUPER_CASH));
    UpdateFromSetting();
}

void DialogSetting::UpdateFromSetting() {
    const SettingData& settings = Settings();
    for (const SwitchRow& row : kSwitches) ShowSwitch((this->*row.item).Get(), (settings.*row.value)());
    // The caption offers the reward until it has been paid, then only says that the page opens.
    if (ItemPage && ItemPage->ButtonText)
        ItemPage->ButtonText->SetTextKey(settings.HasLikeFanpage() ? DATA_TEXT::STRING_OPEN
                                                                   : DATA_TEXT::SETTINGS::LIKE);
    // An amount, not a name, says what each notation looks like in any language.
    if (ItemNotation && ItemNotation->ButtonText)
        ItemNotation->ButtonText->SetText(NumberFormatter::MinifyFormat(kNotationExample));
    // The number is put into a translated pattern, so this too must run after a change of language
    // as well as of size.
    if (ItemTextSize && ItemTextSize->ButtonText)
        ItemTextSize->ButtonText->SetText(
            FormatText(DATA_TEXT::SETTINGS::TEXT_SIZE_PERCENT, settings.TextSize()));
}

// The new value is worked out once and used for both the setter and the test, since Sound()
// already gives the changed value after SetSound. Only switching off is logged.
void DialogSetting::ToggleSound() {
    const bool on = !Settings().Sound();
    Settings().SetSound(on);
    if (!on) LogEvent("turn_off_sound");
}

void DialogSetting::ToggleMusic() {
    const bool on = !Settings().Music();
    Settings().SetMusic(on);
    if (!on) LogEvent("turn_off_music");
}

// Switching off also cancels the notifications already scheduled; switching on schedules none
// here.
void DialogSetting::ToggleNotification() {
    const bool on = !Settings().Notification();
    Settings().SetNotification(on);
    GameController* game = GameController::Instance();
    if (!on && game && game->LocalNotificationController)
        game->LocalNotificationController->CancelAllNotification();
}

void DialogSetting::ToggleShare() {
    Settings().SetSharePlayerInfo(!Settings().SharePlayerInfo());
}

void DialogSetting::VisitPage() {
    LogEvent("like_fanpage_facebook");
    Open(GameServices::Current().config.makerPageUrl);
    // The flag is what makes the reward a single one: the first visit goes on to add 200 super
    // cash, and later visits log and open the page but return here.
    if (Settings().HasLikeFanpage()) return;
    // The label promises the super cash for the visit: paid once, and the
    // game written at once so that no later kill can pay it a second time.
    Settings().SetHasLikeFanpage(true);
    AddSuperCash(kPageReward);
    DataManager::Instance().Savegame();
}

void DialogSetting::OpenHelp() {
    Open(GameServices::Current().config.helpPageUrl);
}

// A null panel is ignored, so callers pass the handle's pointer unchecked.
void DialogSetting::ShowPanel(GameObject* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

// Steps one place along the list and wraps at its end: with de, en and fr, en leads to fr and fr
// to de. A current language that is not in the list leads to the first.
void DialogSetting::NextLanguage() {
    const std::vector<std::string> languages = Languages::Available();
    // An empty list has no front() to fall back on.
    if (languages.empty()) return;
    auto at = std::find(languages.begin(), languages.end(), Languages::Current());
    // The end is tested before at + 1 is formed, as stepping past the end is undefined. The
    // reference points into the local list, which lives until SwitchLanguage returns.
    const std::string& next =
        (at == languages.end() || at + 1 == languages.end()) ? languages.front() : *(at + 1);
    SwitchLanguage(GetWorld(), next);
}

// The same step and wrap as NextLanguage, over the formatter's fixed list.
void DialogSetting::NextNotation() {
    const auto& all = NumberFormatter::NOTATIONS;
    auto at = std::find(all.begin(), all.end(), NumberFormatter::CurrentNotation());
    const NumberFormatter::Notation next = (at == all.end() || at + 1 == all.end()) ? all.front() : *(at + 1);
    SwitchNotation(GetWorld(), next);
}

// A stored size that is not in the list goes to the first one, so the button always leads back to
// a listed size.
void DialogSetting::NextTextSize() {
    const auto& sizes = SettingData::TEXT_SIZES;
    auto at = std::find(sizes.begin(), sizes.end(), Settings().TextSize());
    SwitchTextSize((at == sizes.end() || at + 1 == sizes.end()) ? sizes.front() : *(at + 1));
}

void DialogSetting::OpenCoupon() {
    ShowDialog(DialogId::DialogCoupon);
}

void DialogSetting::OpenKeptSaves() {
    ShowDialog(DialogId::DialogKeptSaves);
}

void DialogSetting::OpenMoveSave() {
    ShowDialog(DialogId::DialogSaveTransfer);
}

// Opens the dialog without hiding this one. Without a controller or that dialog the tap does
// nothing.
void DialogSetting::ShowDialog(DialogId id) {
    DialogController* dialogs = GetDialogController();
    if (BaseDialog* dialog = dialogs ? dialogs->Get(id) : nullptr) dialog->OnShow();
}

}  // namespace dv
