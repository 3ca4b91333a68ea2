/*
 * Runs the manager slot of one station: who stands there, which phase his skill is in and whether
 * its bonus counts. Start, Update, the assignment callback and a started skill all lead to
 * UpdateFromSavegame, which compares the saved record with the fields that remember what is on
 * show and changes the scene where they differ. The phase comes from the record's skill stamp read
 * against the clock, so it carries on across a restart. SetActiveEffect then switches the pieces,
 * and SetBonus passes the bonus to the station. Build makes the pieces that these methods switch.
 */
#include "mine/managers/BaseManagerController.h"

#include <string>
#include <utility>

#include "data/DataManager.h"
#include "data/DataUtils.h"
#include "data/MineSavegame.h"
#include "data/NumberFormatter.h"
#include "data/names/Animation.h"
#include "data/names/DataResources.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "mine/MineLayout.h"
#include "mine/managers/ManagerDialogs.h"
#include "mine/managers/ManagerSkillButton.h"
#include "services/AudioController.h"
#include "services/GameServices.h"
#include "shell/GameController.h"
#include "shell/IMineController.h"
#include "shell/Tutorial.h"

namespace dv {

namespace {

constexpr std::string_view kEmptySprite = "Images/Gameplay/Manager/empty";
constexpr std::string_view kAuraSprite = "Images/Gameplay/Manager/aura";
constexpr std::string_view kSkeleton = "Skeletons/Manager";
// The slot's tappable area around the manager's feet (local units).
constexpr LocalRect kSlotBox{-0.6f, 0.f, 1.2f, 1.5f};
constexpr float kIconScale = 0.62f;
// The skill button beside the manager's shoulder.
constexpr float kButtonX = 0.95f;

// The aura's glow in the colour of the manager's rank, as the rig's aura glows.
constexpr Color kAuraColour[3] = {Color::FromBytes(0x9B, 0xB0, 0xC1), Color::FromBytes(0x4E, 0xA3, 0xF0),
                                  Color::FromBytes(0xB3, 0x6B, 0xEB)};

// The time left reads gold while the skill runs and grey while it rests.
constexpr Color kActiveTimeColour = Color::FromBytes(0xFF, 0xC9, 0x3C);
constexpr Color kCooldownTimeColour = Color::FromBytes(0xC8, 0xC8, 0xD5);

// Rarity 1..3 as an index, anything else as the junior's.
size_t RarityIndex(const ManagerEntity::Param* row) {
    return row && row->RarityID >= 1 && row->RarityID <= 3 ? static_cast<size_t>(row->RarityID - 1) : 0;
}

}  // namespace

// Makes the slot's pieces and switches off all but the empty figure; UpdateFromSavegame decides
// later what shows. The aura is drawn one step behind the character, and the time one step in
// front of the button.
void BaseManagerController::Build(int characterOrder, int uiOrder, bool buttonOnLeft) {
    GameObject& slot = GetGameObject();
    // No hit box until the slot is on show.
    SetHitBox(std::nullopt);
    emptyManager_ = &MineLayout::AddSprite(slot, "EmptyManager", kEmptySprite, 0, 0.7f, characterOrder);

    GameObject& aura = MineLayout::AddSprite(slot, "EffectAura", kAuraSprite, 0, 0.62f, characterOrder - 1);
    aura.GetTransform().SetLocalScale(0.8f);
    aura.SetActive(false);
    effectAura_ = &aura;

    GameObject* character = GetWorld().CreateObject("AnimateManager", &slot);
    auto* skeleton = character->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeleton(kSkeleton);
    skeleton->SetAnimation(ANIMATION::IDLE, true);
    if (auto* renderer = character->GetComponent<SkeletonRenderer>())
        renderer->SetSortingOrder(characterOrder);
    character->SetActive(false);
    animateManager_ = character;
    skeleton_ = skeleton;

    GameObject& button = MineLayout::AddSprite(slot, "EffectButton", DataUtils::GetSpriteEffect(0, true),
                                               buttonOnLeft ? -kButtonX : kButtonX, 1.0f, uiOrder);
    button.GetTransform().SetLocalScale(kIconScale);
    button.AddComponent<ManagerSkillButton>()->Init(*this);
    button.SetActive(false);
    effectButton_ = &button;

    auto* time = GetWorld().CreateObject("EffectTime", &slot)->AddComponent<RichTextLabel>();
    time->GetTransform().SetLocalPosition({0, 1.8f});
    time->SetFontSize(0.34f);
    time->SetOutline(0.04f, Color::FromBytes(0x2B, 0x1D, 0x14));
    time->SetSortingOrder(uiOrder + 1);
    time->GetGameObject().SetActive(false);
    effectTime_ = time;
}

void BaseManagerController::Start() {
    // Without a game controller there are no callbacks, but the slot still reads the save below
    // and in Update.
    if (GameController* game = GetGameController()) {
        // The manager dialog speaks of stations by area and shaft tier (0 for the elevator and the
        // warehouse).
        const auto mine = [this](ManagerArea area, int tier) {
            // The tier is compared for corridors alone; elsewhere the area is enough to name the
            // station.
            return area == GetManagerArea() && (area != ManagerArea::Corridor || tier == Tier());
        };
        game->OnManagerAssignmentChangeCallback.Add(this, [this, mine](ManagerArea area, int tier) {
            if (mine(area, tier)) UpdateFromSavegame();
        });
        game->OnManagerSkillStartCallback.Add(this, [this, mine](ManagerArea area, int tier) {
            if (mine(area, tier)) ClickStartEffect();
        });
    }
    UpdateFromSavegame();
}

// Reads the save at every update, because a skill running out raises no callback here.
void BaseManagerController::Update() {
    UpdateFromSavegame();
}

// Asks for a frame at the moment the present phase runs out: with 12.5 s left at 100, that is
// 112.5. A ready skill changes with no passing of time and asks for none, and a negative remainder
// counts as 0, so the answer is not in the past.
double BaseManagerController::NextFrameNeeded(double now) {
    if (state_ == EffectState::Ready) return kNoFrameNeeded;
    return now + std::max(remaining_, 0.0);
}

// An empty slot at tier 0 or 1 stays hidden until the mine's first corridor is above level 1. A
// manager in place, or a higher tier, shows the slot whatever that level is.
bool BaseManagerController::IsShown() const {
    if (!isEmpty_ || Tier() > 1) return true;
    const std::vector<int>& levels = DataManager::Instance().CurrentMineSavegame().CorridorLevel;
    return !levels.empty() && levels[0] > 1;
}

void BaseManagerController::ApplyVisibility() {
    const bool shown = IsShown();
    // Only this turns the two pieces on and off: they wait for what they show to change.
    const std::pair<bool, bool> pieces{shown, isEmpty_};
    if (pieces != pieces_) {
        pieces_ = pieces;
        if (GameObject* empty = emptyManager_.Get()) empty->SetActive(shown && isEmpty_);
        if (GameObject* character = animateManager_.Get()) character->SetActive(shown && !isEmpty_);
    }
    if (shown == shown_) return;
    // Stored before SetActiveEffect, which reads it to decide whether the button, the time and the
    // aura may show.
    shown_ = shown;
    SetHitBox(shown ? std::optional<LocalRect>(kSlotBox) : std::nullopt);
    SetActiveEffect(state_);
}

// Brings the slot in line with the save: first who is there, then whether the station is managed,
// then the skill's phase. It runs at every update, so the larger steps wait for a difference.
void BaseManagerController::UpdateFromSavegame() {
    if (!DataManager::Exists()) return;
    MineSavegame& mine = DataManager::Instance().CurrentMineSavegame();
    ManagerSavegame* record = ShownSavegame(mine);
    if (!record) {
        if (!isEmpty_) {
            // Must come before ShowEmpty, which clears the order and id by which the leaving
            // manager is found.
            StopShownSkill(mine);
            ShowEmpty();
        }
        // Tested apart from isEmpty_, so a slot already shown empty still corrects a station left
        // marked as managed.
        if (IsStationManaged()) SetManaged(false);
        ApplyVisibility();
        return;
    }
    // The purchase is compared as well as the manager's id, so swapping one hired manager for
    // another with the same id counts as a change.
    const bool changed = isEmpty_ || record->BuyOrder != buyOrder_ || record->ManagerID != managerId_;
    if (changed) {
        // The old skill is stopped first, because ShowManager overwrites the order, the id and the
        // skill times needed for it.
        if (!isEmpty_) StopShownSkill(mine);
        ShowManager(*record);
    }
    if (!IsStationManaged()) SetManaged(true);

    const Ticks now = GameServices::Current().clock.NowTicks();
    const ManagerSkillReading reading =
        row_ ? ReadManagerSkill(record->TimeActiveSkill, now, times_) : ManagerSkillReading{};
    // A skill that has rested is ready again; its stamp is cleared as the player would see it.
    if (reading.state == EffectState::Ready) record->TimeActiveSkill = 0;
    // Set before the calls below, since SetActiveEffect writes the time text from it.
    remaining_ = reading.remainingSeconds;
    ApplyVisibility();
    // The changed test is needed for a new manager whose skill is ready: ShowManager has already
    // set Ready, so the states would match and his pieces could be left as they were for the
    // previous one.
    if (changed || reading.state != state_) SetActiveEffect(reading.state);
    ShowTime();
}

ManagerSavegame* BaseManagerController::ShownSavegame(MineSavegame& mine) {
#ifdef DEEPVEIN_DEVELOPER_TOOLS
    // Handed out by pointer, so a skill started on this record stamps standIn_ and leaves the
    // assigned manager's record alone.
    if (standIn_) return &*standIn_;
#endif
    return AssignedSavegame(mine);
}

#ifdef DEEPVEIN_DEVELOPER_TOOLS
void BaseManagerController::ShowStandIn(std::optional<ManagerSavegame> record) {
    standIn_ = std::move(record);
    UpdateFromSavegame();
}
#endif

// Forgets everything about the last manager, so whichever record comes next counts as changed. The
// closing call hides his effects and takes his bonus away.
void BaseManagerController::ShowEmpty() {
    isEmpty_ = true;
    buyOrder_ = -1;
    managerId_ = -1;
    row_ = nullptr;
    times_ = {};
    remaining_ = 0;
    SetActiveEffect(EffectState::Ready);
}

// Remembers whom the slot now shows and dresses the pieces for him. His skill's phase is left to
// the caller, which follows up with SetActiveEffect.
void BaseManagerController::ShowManager(const ManagerSavegame& record) {
    isEmpty_ = false;
    buyOrder_ = record.BuyOrder;
    managerId_ = record.ManagerID;
    // A manager id the tables do not know still runs the station, but has no skill to start.
    row_ = DataManager::Instance().Tables().ManagerParams.Find(record.ManagerID);
    times_ = ManagerSkillTimes::Of(row_, GetManagerArea());
    if (SkeletonAnimation* skeleton = skeleton_.Get()) {
        // The skin, the glow and the active animation share one index: a RarityID of 3 gives 2,
        // and a manager without a table row gives 0.
        skeleton->SetSkin(ANIMATION::MANAGER_SKIN[RarityIndex(row_)]);
        skeleton->SetToSetupPose();
    }
    if (GameObject* button = effectButton_.Get())
        if (auto* icon = button->GetComponent<SpriteRenderer>())
            icon->SetSprite(std::string(DataUtils::GetSpriteEffect(row_ ? row_->EffectID : 0, true)));
    if (GameObject* aura = effectAura_.Get())
        if (auto* glow = aura->GetComponent<SpriteRenderer>()) glow->SetTint(kAuraColour[RarityIndex(row_)]);
    // The previous manager's bonus goes; SetActiveEffect gives this one's when it runs.
    SetBonus(false);
    state_ = EffectState::Ready;
}

// Switches the pieces to one phase: the button when ready, the aura and time when active, the time
// alone when resting. It does not skip an unchanged state, because visibility or the manager may
// have changed while the phase stayed the same.
void BaseManagerController::SetActiveEffect(EffectState state) {
    state_ = state;
    const bool manager = !isEmpty_ && shown_;
    bool skillButton = manager && state == EffectState::Ready && row_ != nullptr;
#ifdef DEEPVEIN_DEVELOPER_TOOLS
    // A recorded advert shows managers at work, not a button to tap.
    skillButton = skillButton && !GameServices::Developer().videoAd;
#endif
    if (GameObject* button = effectButton_.Get()) button->SetActive(skillButton);
    if (RichTextLabel* time = effectTime_.Get()) {
        time->GetGameObject().SetActive(manager && state != EffectState::Ready);
        time->SetColor(state == EffectState::Active ? kActiveTimeColour : kCooldownTimeColour);
    }
    if (GameObject* aura = effectAura_.Get()) aura->SetActive(manager && state == EffectState::Active);
    // An empty slot never holds a bonus, whatever state it was left in.
    if (isEmpty_) {
        SetBonus(false);
        return;
    }
    if (SkeletonAnimation* skeleton = skeleton_.Get()) {
        const std::string_view animation =
            state == EffectState::Active ? ANIMATION::MANAGER_AURA_WAVE[RarityIndex(row_)] : ANIMATION::IDLE;
        // An animation already playing is left alone, so a repeated call does not start its loop
        // over.
        if (skeleton->CurrentAnimation() != animation) skeleton->SetAnimation(animation, true);
        skeleton->SetColor(state == EffectState::Cooldown ? kCooldownTint : Color{});
    }
    // The row is tested because SetBonus reads the effect and manager ids from it when turning the
    // bonus on.
    SetBonus(state == EffectState::Active && row_);
    ShowTime();
}

void BaseManagerController::SetBonus(bool on) {
    // The station is told on every call, while the refresh below waits for bonusOn_ to change.
    // When one active manager replaces another, ShowManager turns the bonus off in between, so the
    // new one's values also bring a refresh.
    if (on)
        OnActiveManager(row_->EffectID, row_->ManagerID);
    else
        OnDeactiveManager();
    if (on == bonusOn_) return;
    bonusOn_ = on;
    // Prices and rates read the bonus: every view of them refreshes when it comes or goes.
    if (GameController* game = GetGameController()) game->InvokeOnCashChangeCallback();
}

void BaseManagerController::ShowTime() {
    RichTextLabel* time = effectTime_.Get();
    if (!time || isEmpty_ || state_ == EffectState::Ready) return;
    time->SetText(NumberFormatter::FormatTimeString(remaining_, false));
}

// Writes a new stamp for a manager who leaves the slot while his skill runs. A ready or resting
// skill is left as it is.
void BaseManagerController::StopShownSkill(MineSavegame& mine) {
    if (state_ != EffectState::Active) return;
    // Looked up among the hired by the remembered order, as the station's own record is already
    // empty or another manager's.
    ManagerSavegame* shown = HiredSavegames(mine).Find(buyOrder_);
    // The id must match too, so a record that is gone or now holds someone else is not stamped.
    if (!shown || shown->ManagerID != managerId_) return;
    shown->TimeActiveSkill =
        StopManagerSkill(shown->TimeActiveSkill, GameServices::Current().clock.NowTicks(), times_);
}

// The flag is set before the mine updates its idle cash, so the update sees the station's new
// standing.
void BaseManagerController::SetManaged(bool managed) {
    SetStationManaged(managed);
    if (GameController* game = GetGameController())
        if (IMineController* mine = game->MineController()) mine->UpdateIdleCash();
}

// Starts the skill by stamping the record with the present time; UpdateFromSavegame reads that
// stamp back and turns on the aura, the time and the bonus. It returns false for an empty slot, a
// manager without a table row, or a skill running or resting, so a second call cannot stamp a
// running skill anew.
bool BaseManagerController::ClickStartEffect() {
    if (isEmpty_ || state_ != EffectState::Ready || !row_) return false;
    ManagerSavegame* record = ShownSavegame(DataManager::Instance().CurrentMineSavegame());
    if (!record) return false;
    record->TimeActiveSkill = GameServices::Current().clock.NowTicks();
    UpdateFromSavegame();
    GameController* game = GetGameController();
    if (game && game->AudioController)
        game->AudioController->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_ACTIVE_SKILL);
    return true;
}

void BaseManagerController::OnPointerClick(const PointerEvent&) {
    // A hidden slot has no hit box either; this also stops a click that reaches it some other way.
    if (!shown_) return;
    Tutorial::Remove(TutorialType::HireManager);
    OpenManagerDialog(GetManagerArea(), Tier());
}

}  // namespace dv
