/*
 * Runs a timed rock lock through three states: locked with a price, waiting, and finished. The
 * state lives in the mine's savegame record, and the methods wrap it in a short-lived
 * TierRockTimeline with the current duration, so Build and then ShowLock have to run before the
 * other calls make sense. Break pays and starts the wait; the clock, an advert or super cash ends
 * it, and those routes meet in UnlockFinished. A further press on Break then clears the record and
 * calls back to the owner. Update draws the countdown and notices its end.
 */
#include "mine/rocks/MileStoneLockController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/DataManager.h"
#include "data/MineSavegame.h"
#include "data/NumberFormatter.h"
#include "data/TextFormat.h"
#include "data/names/AdPlacement.h"
#include "data/names/Colors.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "data/names/MiscParams.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/OptionalActive.h"
#include "engine/RichTextLabel.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "mine/MineLayout.h"
#include "shell/AdButtonController.h"
#include "services/AnalyticController.h"
#include "services/AudioController.h"
#include "services/LocalNotificationController.h"
#include "shell/DialogConfirmPurchase.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"
#include "services/GameServices.h"
#include "shell/ToastController.h"

namespace dv {

namespace {

namespace ROCK = DATA_TEXT::TIER_ROCK;
constexpr const char* kArt = "Images/Gameplay/TierRock/";
constexpr Color kTextOutline = Color::FromBytes(0x2B, 0x1D, 0x14);
constexpr Color kGold = Color::FromBytes(0xFF, 0xC9, 0x3C);
constexpr Color kDisabledTint{0.6f, 0.6f, 0.6f, 1};
// The bar's fill is 400 px wide inside its 420 px frame.
constexpr float kBarWidth = 4.0f;

std::string Art(const char* name) {
    return std::string(kArt) + name;
}

RichTextLabel& AddLabel(GameObject& parent, const char* name, float x, float y, float size, int order) {
    GameObject* object = parent.GetWorld().CreateObject(name, &parent);
    object->GetTransform().SetLocalPosition({x, y});
    auto* label = object->AddComponent<RichTextLabel>();
    label->SetFontSize(size);
    label->SetSortingOrder(order);
    label->SetOutline(0.05f, kTextOutline);
    return *label;
}

// A sprite button with its caption; the caption is its only label, so an advert button finds it.
Button& AddButton(GameObject& parent, const char* name, const char* sprite, float x, float y, int order,
                  const std::string& caption, float captionX) {
    GameObject& object = MineLayout::AddSprite(parent, name, Art(sprite), x, y, order);
    AddLabel(object, "Text", captionX, 0.06f, 0.42f, order + 1).SetText(caption);
    return *object.AddComponent<Button>();
}

void SetText(const Handle<RichTextLabel>& label, std::string text) {
    if (RichTextLabel* l = label.Get()) l->SetText(std::move(text));
}

void SetColor(const Handle<RichTextLabel>& label, bool enabled) {
    if (RichTextLabel* l = label.Get()) l->SetColor(enabled ? Color{} : COLOR::COLOR_BUTTON_DISABLE);
}

// A sprite button has no image to take the disabled tint, so its sprite carries it.
void TintButton(const Handle<Button>& button) {
    Button* b = button.Get();
    if (!b) return;
    if (auto* sprite = b->GetGameObject().GetComponent<SpriteRenderer>())
        sprite->SetTint(b->Interactable() ? Color{} : kDisabledTint);
}

}  // namespace

Ticks MileStoneLockController::Now() {
    return GameServices::Current().clock.NowTicks();
}

// Looked up afresh on each call instead of kept as a pointer, which the list of mines could
// outdate by growing. Null for a negative order or one past the saved mines; callers then fall
// back to doing nothing, to Init or to zero.
MineSavegame* MileStoneLockController::Record() const {
    auto& mines = DataManager::Instance().SavegameData().Mines;
    if (mineOrder_ < 0 || static_cast<size_t>(mineOrder_) >= mines.size()) return nullptr;
    return &mines[static_cast<size_t>(mineOrder_)];
}

// Builds two sibling groups under this object, of which ShowInitGroup shows one at a time. Layers
// go up from sortingOrder: pictures at o, the bar's fill and the labels at o + 1, buttons at o + 2
// and their captions at o + 3.
void MileStoneLockController::Build(int mineOrder, int sortingOrder, std::function<void()> onBreak) {
    mineOrder_ = mineOrder;
    onBreak_ = std::move(onBreak);
    GameObject& self = GetGameObject();
    World& world = GetWorld();
    const int o = sortingOrder;

    GameObject* init = world.CreateObject("InitGroup", &self);
    InitGroup = init;
    MineLayout::AddSprite(*init, "LockIcon", Art("lock"), -3.1f, 0.1f, o);
    CostText = &AddLabel(*init, "CostText", -1.55f, 0.45f, 0.44f, o + 1);
    CostText->SetTextKey(ROCK::COST);
    UnlockCost = &AddLabel(*init, "UnlockCost", 0.15f, 0.45f, 0.48f, o + 1);
    UnlockCost->SetBold(true);
    TimeText = &AddLabel(*init, "TimeText", -0.7f, -0.35f, 0.44f, o + 1);
    UnlockedText = &AddLabel(*init, "UnlockedText", -0.7f, 0.05f, 0.56f, o + 1);
    UnlockedText->SetTextKey(DATA_TEXT::UNLOCK_FINISH_TEXT);
    UnlockedText->SetColor(kGold);
    UnlockedText->SetBold(true);
    ButtonBreak =
        &AddButton(*init, "ButtonBreak", "button_break", 2.9f, 0.0f, o + 2, "", 0.35f);
    if (auto* caption = ButtonBreak->GetGameObject().GetComponentInChildren<RichTextLabel>(true))
        caption->SetTextKey(ROCK::BREAK);
    ButtonBreak->AddListener(this, [this] { OnClickBreak(); });

    GameObject* wait = world.CreateObject("WaitGroup", &self);
    WaitGroup = wait;
    MineLayout::AddSprite(*wait, "LockIcon", Art("lock"), -3.1f, 0.1f, o);
    TimeRunText = &AddLabel(*wait, "TimeRunText", 0.3f, 0.68f, 0.42f, o + 1);
    MineLayout::AddSprite(*wait, "TimeBar", Art("time_bar"), 0.3f, 0.12f, o);
    GameObject& fill =
        MineLayout::AddSprite(*wait, "TimeBarFill", Art("time_bar_fill"), 0.3f - kBarWidth / 2, 0.12f, o + 1);
    TimeBarFill = fill.GetComponent<SpriteRenderer>();
    // With the pivot on the left edge, scaling x shrinks the bar towards the left. The fill starts
    // at 0.3 - 2 = -1.7, so a BarFill of 0.25 covers one unit, from -1.7 to -0.7.
    TimeBarFill->SetPivot({0, 0.5f});

    Button& ad = AddButton(*wait, "ButtonWatchAd", "button_ad", -0.95f, -0.78f, o + 2, "", 0.3f);
    ButtonWatchAd = &ad;
    DeduceText = ad.GetGameObject().GetComponentInChildren<RichTextLabel>(true);
    AdButtonController = ad.GetGameObject().AddComponent<dv::AdButtonController>();
    AdButtonController->AdID = std::string(AD_PLACEMENT::ActiveMinerUnlock);
    AdButtonController->cooldown.MaxAdAvailable = MISC_PARAMS::AD_MILESTONE_MAX;
    AdButtonController->cooldown.AdCooldownTime = kAdCooldownSeconds;
    AdButtonController->OnClickCallback = [this] { OnClickWatchAd(); };
    // Copies the advert count and cooldown end into the savegame record as they change;
    // LoadAdWindow is the way back.
    AdButtonController->OnAdChange = [this] {
        MineSavegame* record = Record();
        if (!record || !AdButtonController) return;
        record->AdMileStoneCount = AdButtonController->cooldown.CurrentAdCount;
        record->AdMileStoneEndTime = AdButtonController->cooldown.CurrentAdEndTime;
    };

    ButtonUseSuperCash =
        &AddButton(*wait, "ButtonUseSuperCash", "button_super_cash", 1.55f, -0.78f, o + 2, "", 0.3f);
    SuperCashWaitCost = ButtonUseSuperCash->GetGameObject().GetComponentInChildren<RichTextLabel>(true);
    ButtonUseSuperCash->AddListener(this, [this] { OnClickUseSuperCash(); });

    // Cash can change without this lock doing anything, so the price colours follow the game's
    // callbacks as well. The super cash price is worked out anew because it depends on the time
    // left.
    if (GameController* game = GetGameController()) {
        game->OnMineCashChangeCallback.Add(this, [this] { CheckUpgradable(); });
        game->OnMineSuperCashChangeCallback.Add(this, [this] { CheckSuperUpgradable(SkipPrice()); });
    }
}

// Stores the terms first, since the texts, State and the timelines below read duration_ and
// price_. The saved state then decides which face is shown, so a wait begun earlier is resumed and
// not restarted.
void MileStoneLockController::ShowLock(const TierRockTerms& terms) {
    duration_ = terms.durationSeconds;
    price_ = terms.price;
    GetGameObject().SetActive(true);
    ShowTermTexts();
    SetText(UnlockCost, CurrentCashSprite() + NumberFormatter::MinifyFormat(price_));
    if (AdButtonController)
        AdButtonController->SetCaption([duration = duration_] { return RockAdvertDeductionText(duration); });
    // Comes before the switch, because UnlockFinished clears the advert counts loaded here.
    LoadAdWindow();

    switch (State()) {
        case UnlockState::Init:
            // Undoes the unlocked look that an earlier finished wait on this object may have left.
            SetLock(true);
            ShowInitGroup(true);
            CheckUpgradable();
            break;
        case UnlockState::WatingForUnlock:
            StartWaitUnlock(true);
            break;
        case UnlockState::UnlockFinished:
            UnlockFinished();
            break;
    }
}

void MileStoneLockController::ShowTermTexts() {
    // Floored to whole seconds: 90.7 is formatted as 90.
    SetText(TimeText,
            FormatText(ROCK::TIME, NumberFormatter::FormatTimeString(std::floor(duration_), false)));
    SetText(DeduceText, RockAdvertDeductionText(duration_));
}

void MileStoneLockController::OnLanguageChanged() {
    ShowTermTexts();
}

void MileStoneLockController::LoadAdWindow() {
    const MineSavegame* record = Record();
    if (!record || !AdButtonController) return;
    AdButtonController->cooldown.CurrentAdCount = record->AdMileStoneCount;
    AdButtonController->cooldown.CurrentAdEndTime = record->AdMileStoneEndTime;
}

// Without a record the lock reads as Init, though OnClickBreak then returns before it takes any
// cash.
UnlockState MileStoneLockController::State() const {
    MineSavegame* record = Record();
    return record ? TierRockTimeline(*record, duration_).State() : UnlockState::Init;
}

double MileStoneLockController::RemainingSeconds() const {
    MineSavegame* record = Record();
    return record ? TierRockTimeline(*record, duration_).RemainingSeconds(Now()) : 0;
}

float MileStoneLockController::BarFill() const {
    MineSavegame* record = Record();
    return record ? TierRockTimeline(*record, duration_).BarFill(Now()) : 0;
}

float MileStoneLockController::SkipPrice() const {
    MineSavegame* record = Record();
    return record ? TierRockTimeline(*record, duration_).SkipPrice(Now()) : 0;
}

// One button serves the three states: it pays and starts the wait, then only shows a toast, and at
// the end removes the rock.
void MileStoneLockController::OnClickBreak() {
    MineSavegame* record = Record();
    if (!record) return;
    GameController* game = GetGameController();
    switch (State()) {
        case UnlockState::Init:
            if (UseCash(price_)) StartWaitUnlock(false);
            break;
        case UnlockState::WatingForUnlock:
            if (game && game->ToastController)
                game->ToastController->StartToast(std::string(Text(ROCK::WAITING_TOAST)));
            break;
        case UnlockState::UnlockFinished:
            // The record is reset and the object hidden before onBreak_ runs, so the callback
            // finds the rock already gone and may show this lock again with new terms.
            TierRockTimeline(*record, duration_).Reset();
            GetGameObject().SetActive(false);
            if (game && game->AudioController)
                game->AudioController->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_PHADA);
            if (onBreak_) onBreak_();
            break;
    }
}

// isLoad tells a resumed wait from a new one: only a new one stamps the start time, as stamping on
// a load would begin the wait again.
void MileStoneLockController::StartWaitUnlock(bool isLoad) {
    MineSavegame* record = Record();
    if (!record) return;
    TierRockTimeline timeline(*record, duration_);
    if (!isLoad) timeline.StartWait(Now());
    // A wait that ran out while the game was closed is over at once.
    if (timeline.Tick(Now())) {
        UnlockFinished();
        return;
    }
    ShowWait();
    // Uses the saved start time, so a load hands over that start and not the present moment.
    if (GameController* game = GetGameController(); game && game->LocalNotificationController)
        game->LocalNotificationController->ScheduleBreakRock(record->MileStoneStartTime,
                                                             static_cast<float>(duration_));
}

void MileStoneLockController::ShowWait() {
    ShowInitGroup(false);
    // Fills in the countdown, bar and price now, so the group does not appear with old figures
    // until the next frame.
    Update();
}

// Reached from the clock, an advert, a paid skip and from ShowLock with a wait already finished,
// so its steps must bear being repeated on the same record.
void MileStoneLockController::UnlockFinished() {
    MineSavegame* record = Record();
    if (!record) return;
    TierRockTimeline(*record, duration_).Finish();
    if (AdButtonController) {
        AdButtonController->cooldown.CurrentAdCount = 0;
        AdButtonController->cooldown.CurrentAdEndTime = 0;
    }
    SetLock(false);
    // The finished face reuses the first group: SetLock has swapped the price and time for the
    // unlocked text, leaving the break button.
    ShowInitGroup(true);
    if (GameController* game = GetGameController(); game && game->LocalNotificationController)
        game->LocalNotificationController->CancelNotification(LocalNotificationType::BreakTierRockTimeout);
}

void MileStoneLockController::OnClickWatchAd() {
    MineSavegame* record = Record();
    if (!record) return;
    if (GameController* game = GetGameController(); game && game->AnalyticController)
        game->AnalyticController->LogEvent("watch_ad", "type", "break_rock");
    TierRockTimeline timeline(*record, duration_);
    // The wait may already be over when this is called; then there is nothing to shorten.
    if (timeline.State() != UnlockState::WatingForUnlock) return;
    timeline.ApplyAdvert(Now());
    // An advert can use up the rest of the wait. If it does, UnlockFinished cancels the
    // notification; if not, it is scheduled again below for the shortened wait.
    if (timeline.State() == UnlockState::UnlockFinished) {
        UnlockFinished();
        return;
    }
    if (GameController* game = GetGameController(); game && game->LocalNotificationController)
        game->LocalNotificationController->ScheduleBreakRock(record->MileStoneStartTime,
                                                             static_cast<float>(duration_));
}

void MileStoneLockController::OnClickUseSuperCash() {
    if (State() != UnlockState::WatingForUnlock) return;
    // Read once, so the price tested, shown in the dialog and passed to ConfirmSkip is the same
    // number though the clock runs on.
    const float price = SkipPrice();
    if (!CheckEnoughSuperCash(price)) {
        // Short of it: this opens the not-enough dialog and spends nothing.
        UseSuperCash(price, SpendSuperCashType::None, {});
        return;
    }
    GameController* game = GetGameController();
    DialogController* dialogs = game ? game->DialogController.Get() : nullptr;
    auto* confirm = dialogs ? dialogs->Get<DialogConfirmPurchase>(DialogId::DialogConfirmPurchase) : nullptr;
    if (!confirm) return;
    confirm->OnShow(price, SpendSuperCashType::UnlockTierRock);
    // The dialog can outlast the lock, so the callback holds a handle and does nothing once the
    // lock is gone.
    Handle<MileStoneLockController> self(this);
    confirm->OnClickConfirm = [self, price] {
        if (self) self->ConfirmSkip(price);
    };
}

void MileStoneLockController::ConfirmSkip(float shownPrice) {
    MineSavegame* record = Record();
    if (!record) return;
    // The wait may have ended, or adverts landed, while the question was open: then nothing is charged.
    // The price only falls as the wait runs, so the one shown is the most the player pays.
    const bool skipped = TierRockTimeline(*record, duration_).Skip(Now(), [&](float current) {
        // Set by the payment's callback, which has to run before UseSuperCash returns for the skip
        // to count as paid.
        bool paid = false;
        // A price shown as 12 that has fallen to 10 charges 10; if the current one were higher,
        // the charge would stay at 12.
        UseSuperCash(std::min(shownPrice, current), SpendSuperCashType::None, [&] { paid = true; });
        return paid;
    });
    if (skipped) UnlockFinished();
}

void MileStoneLockController::SetLock(bool locked) {
    SetActive(CostText, locked);
    SetActive(TimeText, locked);
    SetActive(UnlockCost, locked);
    if (GameObject* init = InitGroup.Get())
        if (GameObject* icon = init->FindChild("LockIcon")) icon->SetActive(locked);
    SetActive(UnlockedText, !locked);
}

void MileStoneLockController::ShowInitGroup(bool show) {
    SetActive(InitGroup, show);
    SetActive(WaitGroup, !show);
}

// Colours the price only; the button stays pressable and UseCash decides. Outside Init the price
// is already paid.
void MileStoneLockController::CheckUpgradable() {
    if (State() != UnlockState::Init) return;
    const bool enough = CheckEnoughCash(price_);
    SetColor(CostText, enough);
    SetColor(UnlockCost, enough);
}

void MileStoneLockController::CheckSuperUpgradable(float price) {
    SetColor(SuperCashWaitCost, CheckEnoughSuperCash(price));
}

void MileStoneLockController::Update() {
    MineSavegame* record = Record();
    // A start time of 0 means no wait is under way.
    if (!record || record->MileStoneStartTime == 0) return;
    TierRockTimeline timeline(*record, duration_);
    if (timeline.Tick(Now())) {
        UnlockFinished();
        return;
    }
    if (timeline.State() != UnlockState::WatingForUnlock) return;
    const double remaining = timeline.RemainingSeconds(Now());
    SetText(TimeRunText, NumberFormatter::FormatTimeString(std::floor(remaining), true));
    if (SpriteRenderer* fill = TimeBarFill.Get()) {
        Transform& t = fill->GetTransform();
        t.SetLocalScale({timeline.BarFill(Now()), 1});
    }
    const float price = timeline.SkipPrice(Now());
    SetText(SuperCashWaitCost,
            std::string(DATA_RESOURCES::TEXT_SPRITE::SUPER_CASH) + NumberFormatter::MinifyFormat(price));
    CheckSuperUpgradable(price);
    TintButton(ButtonWatchAd);
}

// The countdown's text and bar follow the clock whenever a frame is drawn; only the wait's end acts.
double MileStoneLockController::NextFrameNeeded(double now) {
    MineSavegame* record = Record();
    if (!record || record->MileStoneStartTime == 0) return kNoFrameNeeded;
    TierRockTimeline timeline(*record, duration_);
    if (timeline.State() != UnlockState::WatingForUnlock) return kNoFrameNeeded;
    // The time left comes from the game clock and is added to the caller's now: at 50 with 120
    // seconds left the next frame is due at 170, when the Tick in Update ends the wait.
    return now + timeline.RemainingSeconds(Now());
}

DV_REGISTER_COMPONENT(MileStoneLockController);

}  // namespace dv
