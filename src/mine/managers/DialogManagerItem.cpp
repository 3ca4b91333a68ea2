/*
 * Fills one row of a manager list and keeps its skill button and timer in step with the savegame.
 * Init picks the manager by area and buy order, and Savegame looks the record up again for each
 * use. Reading turns the record's start time and the clock into a state with remaining seconds.
 * Reloads and frame steps both pass that reading on: SetActiveEffect sets what depends on the
 * state, ShowTiming sets the timer text and the bar. Taps change nothing here; they run the
 * callbacks set from outside.
 */
#include "mine/managers/DialogManagerItem.h"

#include <string>

#include "data/DataManager.h"
#include "data/DataUtils.h"
#include "data/NumberFormatter.h"
#include "data/TextFormat.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/OptionalActive.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "mine/managers/ManagerEffectText.h"
#include "mine/managers/ManagerLook.h"
#include "model/ManagerRoster.h"
#include "services/GameServices.h"

namespace dv {
namespace {

namespace TEXT = DATA_TEXT::MANAGER_DIALOG;

}  // namespace

void DialogManagerItem::Describe(PropertyTable<DialogManagerItem>& t) {
    using D = DialogManagerItem;
    t.Add("TextName", &D::TextName)
        .Add("TextType", &D::TextType)
        .Add("TextEffectTime", &D::TextEffectTime)
        .Add("TextEffectDesc", &D::TextEffectDesc)
        .Add("AvatarFrame", &D::AvatarFrame)
        .Add("Avatar", &D::Avatar)
        .Add("ButtonSkill", &D::ButtonSkill)
        .Add("ButtonSkillInactive", &D::ButtonSkillInactive)
        .Add("ButtonAssign", &D::ButtonAssign)
        .Add("ButtonAssignText", &D::ButtonAssignText)
        .Add("ButtonSell", &D::ButtonSell)
        .Add("ProgressBar", &D::ProgressBar)
        .Add("ProgressFillImage", &D::ProgressFillImage)
        .Add("ValueGroupController", &D::ValueGroupController)
        .Add("EffectGroup", &D::EffectGroup);
}

DV_REGISTER_COMPONENT(DialogManagerItem);

void DialogManagerItem::Awake() {
    // Read when tapped, so a callback set after Init still runs.
    if (ButtonSkill)
        ButtonSkill->AddListener(this, [this] {
            if (OnClickActive) OnClickActive();
        });
    if (ButtonAssign)
        ButtonAssign->AddListener(this, [this] {
            if (OnClickAssign) OnClickAssign();
        });
    if (ButtonSell)
        ButtonSell->AddListener(this, [this] {
            if (OnClickSell) OnClickSell();
        });
}

// Looks up by area_, buyOrder_ and isEmpty_, so Init has to set all three before its first call.
// The result is null for an empty item, and callers have to test it each time.
ManagerSavegame* DialogManagerItem::Savegame() const {
    if (isEmpty_ || !DataManager::Exists()) return nullptr;
    return ManagerRoster(DataManager::Instance().CurrentMineSavegame(), area_).Hired().Find(buyOrder_);
}

void DialogManagerItem::Init(ManagerArea area, int buyOrder, bool isEmpty) {
    area_ = area;
    buyOrder_ = buyOrder;
    isEmpty_ = isEmpty;
    // Cleared first, so an item set up again for a manager without a record does not keep the
    // previous manager's row.
    row_ = nullptr;
    if (const ManagerSavegame* record = Savegame()) {
        row_ = DataManager::Instance().Tables().ManagerParams.Find(record->ManagerID);
    } else {
        // An item with no record to show is the empty seat, whatever was asked.
        isEmpty_ = true;
    }
    ShowName();
    // Has to follow the row lookup and come before OnLoadManagerSaveGame, which measures the
    // skill's start time against these durations.
    times_ = ManagerSkillTimes::Of(row_, area_);
    SetActive(EffectGroup.Get(), !isEmpty_);
    ShowManagerLook(area_, row_, AvatarFrame.Get(), Avatar.Get(), TextType.Get());
    if (row_) {
        if (ButtonSkill)
            ShowManagerPicture(ButtonSkill->GetGameObject().GetComponent<Image>(),
                               DataUtils::GetSpriteEffect(row_->EffectID, true));
        if (ButtonSkillInactive)
            ShowManagerPicture(ButtonSkillInactive->GetComponent<Image>(),
                               DataUtils::GetSpriteEffect(row_->EffectID, false));
    }
    OnShowUpdate();
    // An item starts as not assigned; whoever builds the list calls SetAssign(true) afterwards for
    // the manager on the station. effectState_ may still be the previous manager's at this point,
    // and the load on the next line corrects it.
    SetAssign(false);
    OnLoadManagerSaveGame();
}

void DialogManagerItem::ShowName() {
    if (!TextName) return;
    // Made from the station and the hiring order in the language in use: the
    // name kept in the save is in the language of the day of the hire.
    const ManagerSavegame* record = Savegame();
    TextName->SetText(record ? ManagerRoster(DataManager::Instance().CurrentMineSavegame(), area_)
                                   .ManagerName(record->BuyOrder)
                             : std::string());
}

// Rebuilds the texts composed here without running Init again, so the assignment stays as it is.
// The reload is needed for the timer, whose sentence is formatted from a translated text.
void DialogManagerItem::OnLanguageChanged() {
    ShowName();
    OnShowUpdate();
    OnLoadManagerSaveGame();
}

void DialogManagerItem::OnShowUpdate() {
    if (TextEffectDesc) TextEffectDesc->SetText(row_ ? ManagerEffectText(*row_) : std::string());
}

// Changes only what the item shows; neither the record nor the station is touched. The skill
// button depends on the assignment too, so it is refreshed last.
void DialogManagerItem::SetAssign(bool assigned) {
    isAssigned_ = assigned;
    SetActive(ButtonSell, !assigned);
    SetActive(AvatarFrame, true);
    if (ButtonAssignText)
        ButtonAssignText->SetTextKey(assigned ? DATA_TEXT::DIALOG_MANAGER_ASSIGNED : DATA_TEXT::DIALOG_MANAGER_ASSIGN);
    if (ButtonAssign)
        if (Image* image = ButtonAssign->TargetGraphic())
            image->SetSprite(std::string(assigned ? DATA_RESOURCES::IMAGE::MANAGER_ASSIGN_BAR_RED
                                                  : DATA_RESOURCES::IMAGE::MANAGER_ASSIGN_BAR));
    SetSkillActive();
}

// Call this after SetAssign: the sell button depends on isAssigned_ here, and a later
// SetAssign(false) would show that button again even outside the manager dialog.
void DialogManagerItem::SetPopupType(bool isDialogManager) {
    SetActive(ButtonAssign, isDialogManager);
    SetActive(ButtonSell, isDialogManager && !isAssigned_);
    SetActive(ValueGroupController.Get(), !isDialogManager);
}

// Shows exactly one of the two skill buttons. An assigned manager whose skill is cooling down gets
// the inactive one, as does an unassigned manager whose skill is ready.
void DialogManagerItem::SetSkillActive() {
    // An empty seat has no skill to start (its group is hidden as well).
    const bool startable = !isEmpty_ && isAssigned_ && effectState_ == EffectState::Ready;
    SetActive(ButtonSkill, startable);
    SetActive(ButtonSkillInactive.Get(), !startable);
}

void DialogManagerItem::OnEnable() {
    OnLoadManagerSaveGame();
}

void DialogManagerItem::OnLoadManagerSaveGame() {
    const ManagerSavegame* record = Savegame();
    if (!record) {
        SetActiveEffect(EffectState::Ready);
        return;
    }
    const ManagerSkillReading reading = Reading(*record);
    SetActiveEffect(reading.state);
    // Replaces the full duration that SetActiveEffect has just written with the time really left.
    ShowTiming(reading);
}

ManagerSkillReading DialogManagerItem::Reading(const ManagerSavegame& record) const {
    // A skill never started is Ready at any time: the clock is not needed for it.
    if (record.TimeActiveSkill == 0) return {};
    return ReadManagerSkill(record.TimeActiveSkill, GameServices::Current().clock.NowTicks(), times_);
}

// Colours, sprites and buttons are set only when the state turns, while the text and the bar move
// on each step. Without a record the item keeps its last look.
void DialogManagerItem::Update() {
    const ManagerSavegame* record = Savegame();
    if (!record) return;
    const ManagerSkillReading reading = Reading(*record);
    if (reading.state != effectState_) SetActiveEffect(reading.state);
    ShowTiming(reading);
}

// Names the time of the next step that matters. With 12.5 seconds of a running skill left at now =
// 100, that is 112.5. A state that has already turned is not applied here: returning now asks for
// a step, and Update applies it.
double DialogManagerItem::NextFrameNeeded(double now) {
    const ManagerSavegame* record = Savegame();
    if (!record) return kNoFrameNeeded;
    // The timer's text is for the eye only; what a tap reads is the skill button,
    // which changes with the state: at its end, or now when someone else started it.
    const ManagerSkillReading reading = Reading(*record);
    if (reading.state != effectState_) return now;
    return reading.state == EffectState::Ready ? kNoFrameNeeded : now + reading.remainingSeconds;
}

void DialogManagerItem::SetActiveEffect(EffectState state) {
    effectState_ = state;
    SetSkillActive();
    SetActive(ProgressBar.Get(), !isEmpty_ && state != EffectState::Ready);
    const Color color = state == EffectState::Active     ? kActiveTextColor
                        : state == EffectState::Cooldown ? kCooldownTextColor
                                                         : kReadyTextColor;
    if (TextEffectTime) TextEffectTime->SetColor(color);
    if (TextEffectDesc) TextEffectDesc->SetColor(color);
    // A ready skill leaves the old sprite in place, since the bar is hidden in that state.
    if (ProgressFillImage && state != EffectState::Ready)
        ProgressFillImage->SetSprite(std::string(state == EffectState::Active
                                                     ? DATA_RESOURCES::IMAGE::MANAGER_SKILL_BAR_ACTIVATED
                                                     : DATA_RESOURCES::IMAGE::MANAGER_SKILL_BAR_COOLDOWN));
    // Starts the new state at its full duration; callers holding a real reading overwrite it
    // straight away.
    ShowTiming({state, state == EffectState::Cooldown ? times_.cooldownSeconds : times_.activeSeconds});
}

void DialogManagerItem::ShowTiming(const ManagerSkillReading& reading) {
    const bool cooldown = reading.state == EffectState::Cooldown;
    // A ready skill has nothing remaining, so the text shows how long it would run once started.
    const double seconds =
        reading.state == EffectState::Ready ? times_.activeSeconds : reading.remainingSeconds;
    if (TextEffectTime)
        TextEffectTime->SetText(FormatText(cooldown ? TEXT::COOLDOWN_TIME : TEXT::ACTIVE_TIME,
                                           NumberFormatter::FormatTimeString(seconds, false)));
    if (!ProgressFillImage) return;
    // The bar drains while the skill is active and fills during the cooldown: 15 of 60 active
    // seconds left gives 0.25, 50 of 200 cooldown seconds left gives 0.75. The checks for zero
    // durations avoid a division by zero, giving an empty bar when active and a full one in
    // cooldown.
    double fill = 0;
    if (reading.state == EffectState::Active && times_.activeSeconds > 0)
        fill = reading.remainingSeconds / times_.activeSeconds;
    if (cooldown)
        fill = times_.cooldownSeconds > 0 ? 1 - reading.remainingSeconds / times_.cooldownSeconds : 1;
    ProgressFillImage->SetFillAmount(static_cast<float>(fill));
}

}  // namespace dv
