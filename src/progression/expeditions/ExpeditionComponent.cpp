/*
 * Draws one expedition, whether offered, running or completed, from the data and state its owner
 * passes to SetData. SetData fills in the ribbon, title and reward slots, then ShowButtons picks
 * the button and Update the time. After that only a running expedition changes by itself, counted
 * from its StartTime against the game clock. Taps are passed on to the owner's callbacks; the card
 * never changes the expedition.
 */
#include "progression/expeditions/ExpeditionComponent.h"

#include <algorithm>
#include <string>

#include "data/NumberFormatter.h"
#include "data/names/Colors.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/OptionalActive.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/expeditions/ExpeditionController.h"
#include "progression/expeditions/ExpeditionItemComponent.h"
#include "progression/expeditions/ExpeditionRoll.h"
#include "services/GameServices.h"

namespace dv {
namespace {

Ticks Now() {
    return GameServices::Current().clock.NowTicks();
}

}  // namespace

void ExpeditionComponent::Describe(PropertyTable<ExpeditionComponent>& t) {
    using C = ExpeditionComponent;
    t.Add("Ribbon", &C::Ribbon)
        .Add("TextTitle", &C::TextTitle)
        .Add("TimeBar", &C::TimeBar)
        .Add("TextDuration", &C::TextDuration)
        .Add("ItemContent", &C::ItemContent)
        .Add("ButtonStart", &C::ButtonStart)
        .Add("ButtonBoost", &C::ButtonBoost)
        .Add("ButtonComplete", &C::ButtonComplete);
}

DV_REGISTER_COMPONENT(ExpeditionComponent);

void ExpeditionComponent::Awake() {
    // Read at the tap: the owner sets the actions after the card is made.
    const auto bind = [this](Handle<Button>& button, std::function<void()> ExpeditionComponent::*action) {
        if (button)
            button->AddListener(this, [this, action] {
                // An action that has not been set makes the tap do nothing.
                if (this->*action) (this->*action)();
            });
    };
    bind(ButtonStart, &ExpeditionComponent::OnClickStart);
    bind(ButtonBoost, &ExpeditionComponent::OnClickBoost);
    bind(ButtonComplete, &ExpeditionComponent::OnClickComplete);
}

// Leaves out slots hidden since an earlier, longer reward list, and those that could not be made.
std::vector<ExpeditionItemComponent*> ExpeditionComponent::Slots() const {
    std::vector<ExpeditionItemComponent*> out;
    for (const auto& slot : slots_)
        if (slot && slot->GetGameObject().ActiveSelf()) out.push_back(slot.Get());
    return out;
}

void ExpeditionComponent::SetData(const ExpeditionSavegame& expedition, ExpeditionState state) {
    // A copy: later changes to the saved expedition, such as a boost, reach the card only through
    // another SetData.
    expedition_ = expedition;
    state_ = state;
    const int rarity = expedition.Rarity;
    // A rarity outside the range would index past the colour and name lists; the ribbon and title
    // then stay as they were.
    const bool known = rarity >= 0 && rarity < EXPEDITION_RARITY_COUNT;
    // The ribbon is drawn light and takes the colour of the rarity, as the cards do.
    if (Ribbon && known) Ribbon->SetColor(COLOR::COLOR_WORKER_RARITY[static_cast<size_t>(rarity)]);
    if (TextTitle && known)
        TextTitle->SetText(std::string(Text(DATA_TEXT::COLLECTIBLES::LIST[static_cast<size_t>(rarity)])) +
                           std::string(Text(DATA_TEXT::EXPEDITION::RARITY_SUFFIX)));
    // The bar and text as an offer shows them. ShowButtons blanks the text for a completed
    // expedition and Update sets both for a running one, so the two calls must come after this.
    if (TimeBar) TimeBar->SetFillAmount(0);
    if (TextDuration) TextDuration->SetText(NumberFormatter::FormatTimeString(expedition.Duration, true));

    const ExpeditionEntity::Param* row = ExpeditionController::Row(rarity);
    if (GameObject* content = ItemContent.Get()) {
        // Makes only the slots still lacking and removes none: a card that had three rewards and
        // now gets two keeps the third slot hidden for later use.
        for (size_t i = slots_.size(); i < expedition.ItemID.size(); ++i) {
            GameObject* made =
                GetWorld().Instantiate(DATA_RESOURCES::PREFAB::EXPEDITION_ITEM_COMPONENT, content);
            slots_.emplace_back(made ? made->GetComponent<ExpeditionItemComponent>() : nullptr);
        }
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
        ExpeditionItemComponent* slot = slots_[i].Get();
        if (!slot) continue;
        const bool used = i < expedition.ItemID.size();
        slot->GetGameObject().SetActive(used);
        if (used) slot->SetData(expedition.ItemID[i], row, i == 0);
    }
    ShowButtons();
    Update();
}

bool ExpeditionComponent::Running() const {
    return expedition_.StartTime != 0 && state_ == ExpeditionState::InProgress;
}

void ExpeditionComponent::ShowButtons() {
    if (expedition_.StartTime == 0) {
        SetActive(ButtonStart, true);
        SetActive(ButtonBoost, false);
        SetActive(ButtonComplete, false);
        return;
    }
    SetActive(ButtonStart, state_ == ExpeditionState::Idle);
    SetActive(ButtonBoost, state_ == ExpeditionState::InProgress);
    SetActive(ButtonComplete, state_ == ExpeditionState::Completed);
    if (state_ == ExpeditionState::Completed) {
        if (TimeBar) TimeBar->SetFillAmount(0);
        if (TextDuration) TextDuration->SetText("");
    }
}

void ExpeditionComponent::Update() {
    if (!Running()) return;
    const Ticks total = TicksFromSeconds(static_cast<double>(expedition_.Duration));
    if (total <= 0) return;
    const Ticks elapsed = SubtractTicks(Now(), expedition_.StartTime);
    // Held at zero for the moment between the end and the controller's change to Completed. With
    // 900 of 3600 seconds gone the bar is a quarter full and 2700 seconds are left.
    const Ticks left = std::max<Ticks>(SubtractTicks(total, elapsed), 0);
    if (TimeBar)
        TimeBar->SetFillAmount(static_cast<float>(
            std::clamp(static_cast<double>(elapsed) / static_cast<double>(total), 0.0, 1.0)));
    if (TextDuration) TextDuration->SetText(NumberFormatter::FormatTimeString(left / kTicksPerSecond, true));
}

double ExpeditionComponent::NextFrameNeeded(double now) {
    if (!Running()) return kNoFrameNeeded;
    const Ticks total = TicksFromSeconds(static_cast<double>(expedition_.Duration));
    const Ticks left = SubtractTicks(total, SubtractTicks(Now(), expedition_.StartTime));
    // Once the time is up the card has nothing more to count; the change to Completed comes from
    // the controller.
    if (left <= 0) return kNoFrameNeeded;
    // The text rounds down, so it changes one tick after a whole second: with exactly 2 seconds
    // left it still shows 2, a tick later 1. Hence the remainder plus one tick.
    return now + SecondsFromTicks(left % kTicksPerSecond + 1);
}

}  // namespace dv
