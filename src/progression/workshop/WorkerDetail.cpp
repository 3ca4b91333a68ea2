/*
 * Fills the workshop's detail panel from a WorkerCard and lets the player make that card its
 * station's active one. SetData does the drawing: it moves the focus to the card, copies its
 * sprites, builds the texts and, for an owned card, adds the parts and the working figure through
 * ShowWorker. CurrentWorkerCard remembers the card, so ResetData can draw it again after a change
 * of language or savegame. OnClickActive writes the choice and raises the workshop callback, by
 * which WorkShop redraws its cards and this panel.
 */
#include "progression/workshop/WorkerDetail.h"

#include <fmt/format.h>

#include <string>

#include "data/DataManager.h"
#include "data/NumberFormatter.h"
#include "data/TextFormat.h"
#include "data/names/Animation.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/TextKey.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/workshop/WorkerCard.h"
#include "services/AudioController.h"
#include "shell/GameController.h"

namespace dv {

namespace SPRITES = DATA_RESOURCES::TEXT_SPRITE;

void WorkerDetail::Describe(PropertyTable<WorkerDetail>& t) {
    using W = WorkerDetail;
    t.Add("WorkerIcon", &W::WorkerIcon)
        .Add("progress", &W::progress)
        .Add("progressBar", &W::progressBar)
        .Add("Lock", &W::Lock)
        .Add("textCard", &W::textCard)
        .Add("cardBkg", &W::cardBkg)
        .Add("buttonActive", &W::buttonActive)
        .Add("ActiveMark", &W::ActiveMark)
        .Add("DescriptionTitle", &W::DescriptionTitle)
        .Add("DescriptionText", &W::DescriptionText)
        .Add("SecondEffectIcon", &W::SecondEffectIcon)
        .Add("SecondDescriptionText", &W::SecondDescriptionText)
        .Add("CorridorWorker", &W::CorridorWorker)
        .Add("ElevatorWorker", &W::ElevatorWorker)
        .Add("GroundWorker", &W::GroundWorker);
}

DV_REGISTER_COMPONENT(WorkerDetail);

namespace {

// Turns each channel into two hex digits, clamped first so that it cannot need a third: red 1,
// green 0.5 and blue 0 become 255, 128 and 0, giving "FF8000".
std::string HexOf(Color c) {
    const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

std::string Yellow(const std::string& text) {
    // The closing tag is added here, so the text table's string has to supply the matching opening
    // one.
    return std::string(Text(DATA_TEXT::WORKSHOP::VALUE_OPEN)) + text + "x</color>";
}

template <class C>
void Show(const Handle<C>& component, bool on) {
    if (component) component->GetGameObject().SetActive(on);
}
// Chosen over the template for a Handle<GameObject>, which already is the object to switch.
void Show(const Handle<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void WorkerDetail::Awake() {
    if (buttonActive) buttonActive->AddListener(this, [this] { OnClickActive(); });
}

void WorkerDetail::SetLock(bool isLock) {
    Show(Lock, isLock);
    Show(WorkerIcon, true);
    Show(buttonActive, !isLock);
    Show(textCard, !isLock);
    Show(progressBar, !isLock);
    // Hides what a locked card must not show. Unlocking does not bring these back here: SetData
    // sets the mark and ShowWorker picks the figure.
    if (isLock) {
        Show(ActiveMark, false);
        Show(CorridorWorker, false);
        Show(ElevatorWorker, false);
        Show(GroundWorker, false);
    }
}

void WorkerDetail::SetData(WorkerCard& card) {
    // The card shown before loses its focus unless it is the same one, as it is when ResetData
    // draws again.
    if (CurrentWorkerCard && CurrentWorkerCard.Get() != &card) CurrentWorkerCard->SetFocus(false);
    CurrentWorkerCard = Handle<WorkerCard>(&card);
    card.SetFocus(true);
    const WorkerCard::CardRow* row = card.CardParam();
    // For an id the table does not know, the focus has moved but the panel keeps its earlier
    // contents.
    if (!row) return;
    const bool locked = card.IsLock();
    SetLock(locked);
    // The sprites come from the card itself, so the card must have run UpdateWorkerIcon before
    // this.
    if (cardBkg && card.cardBkg) cardBkg->SetSprite(card.cardBkg->Sprite());
    if (WorkerIcon && card.icon) WorkerIcon->SetSprite(card.icon->Sprite());

    // Keeps the index inside the list of rarity names, with the same 0 to 3 range the card uses
    // for its colours.
    const auto rarity = static_cast<size_t>(std::clamp(row->RarityID, 0, 3));
    std::string title = FormatText(DATA_TEXT::WORKSHOP::TITLE, HexOf(card.BarColor()),
                                   std::string(Text(DATA_TEXT::COLLECTIBLES::LIST[rarity])));
    const CollectibleSavegame* saved = card.CardSavegame();
    if (!locked && saved) title += FormatText(DATA_TEXT::WORKSHOP::TITLE_LEVEL, saved->Level);
    if (DescriptionTitle) DescriptionTitle->SetText(title);

    // Types count from 1 and the list of station names from 0, so type 3 reads entry 2. A type
    // outside 1 to 3 is moved to the nearest end.
    const auto area = static_cast<size_t>(std::clamp(row->CollectibleType, 1, 3) - 1);
    // A locked card has no level to take a factor from, so a general wording stands in for the
    // number.
    const std::string value =
        locked ? std::string(Text(DATA_TEXT::WORKSHOP::INCREASE)) : Yellow(card.FactorText());
    if (DescriptionText)
        DescriptionText->SetText(
            FormatText(DATA_TEXT::WORKSHOP::BONUS, value, std::string(Text(DATA_TEXT::AREA[area]))));

    const bool second = row->SecondaryEffectId != 0;
    Show(SecondEffectIcon, second);
    Show(SecondDescriptionText, second);
    if (second) {
        const WorkerCard::LevelRow* level = card.CurrentCardLevel();
        const std::string prefix =
            locked || !level ? std::string(Text(DATA_TEXT::WORKSHOP::RAISE))
                             : Yellow(NumberFormatter::MinifyIncomeFactor(level->SecondaryEffectFactor));
        const bool global = row->SecondaryEffectId == 3;
        // The target indexes the list of continent names below, so it is held to 0 to 2. With a
        // global effect it goes unused.
        const int continent = std::clamp(row->SecondaryEffectTargetId, 0, 2);
        if (SecondEffectIcon)
            SecondEffectIcon->SetText(global
                                          ? std::string(SPRITES::SAKURA_CASH) +
                                                std::string(SPRITES::SAND_CASH) + std::string(SPRITES::CASH)
                                          : CashSprite(continent));
        if (SecondDescriptionText)
            SecondDescriptionText->SetText(
                global ? prefix + std::string(Text(DATA_TEXT::WORKSHOP::ALL_CONTINENTS_INCOME))
                       : prefix + " " +
                             std::string(Text(DATA_TEXT::CONTINENT::LIST[static_cast<size_t>(continent)])) +
                             std::string(Text(DATA_TEXT::WORKSHOP::CONTINENT_INCOME)));
    }
    // The parts, the mark and the figures are hidden for a locked card, so there is nothing more
    // to fill.
    if (locked) return;
    if (progress) {
        progress->SetColor(card.BarColor());
        progress->SetFillAmount(card.PartsFill());
    }
    if (textCard) textCard->SetText(card.PartsText());
    const SavegameData& save = DataManager::Instance().SavegameData();
    // Compares with the savegame's active card for this station, so the mark follows the choice
    // when the panel is drawn again after OnClickActive.
    Show(ActiveMark, save.CurrentActiveWorkerCard(card.Area()) == card.id);
    ShowWorker(card);
}

// Shows the figure of the card's own station and hides the other two; for ManagerArea::None all
// three stay hidden.
void WorkerDetail::ShowWorker(WorkerCard& card) {
    const ManagerArea area = card.Area();
    Show(CorridorWorker, area == ManagerArea::Corridor);
    Show(GroundWorker, area == ManagerArea::Ground);
    Show(ElevatorWorker, area == ManagerArea::Elevator);
    // Must stay the same formula as in WorkerCard::UpdateWorkerIcon, or the portrait and the
    // figure would wear different skins. Id 27 takes entry 7 in both.
    const std::string skin(ANIMATION::WORKER_SKIN[static_cast<size_t>(((card.id % 10) + 10) % 10)]);
    const auto has = [&skin](std::string_view part) { return skin.find(part) != std::string::npos; };
    switch (area) {
        case ManagerArea::Corridor:
            if (CorridorWorker) {
                CorridorWorker->SetSkin(skin);
                // The rarity is read from the skin's name, not from the table, and the first match
                // decides. A name holding neither "rare" nor "common" gets DRILL.
                CorridorWorker->SetAnimation(has("rare")     ? ANIMATION::DIG
                                             : has("common") ? ANIMATION::SMASH
                                                             : ANIMATION::DRILL,
                                             true);
            }
            break;
        case ManagerArea::Ground:
            if (GroundWorker) {
                GroundWorker->SetSkin(skin);
                // Tested from the highest rarity down, with the plain WALK for names that match
                // none of the three.
                GroundWorker->SetAnimation(has("legendary") ? ANIMATION::WALK_LEGENDARY
                                           : has("epic")    ? ANIMATION::WALK_EPIC
                                           : has("rare")    ? ANIMATION::WALK_RARE
                                                            : ANIMATION::WALK,
                                           true);
            }
            break;
        case ManagerArea::Elevator:
            // This figure changes its skin here but keeps whatever animation it has.
            if (ElevatorWorker) ElevatorWorker->SetSkin(skin);
            break;
        case ManagerArea::None:
            break;
    }
}

// Before a first card has been given, the handle is empty and nothing is drawn.
void WorkerDetail::ResetData() {
    if (WorkerCard* card = CurrentWorkerCard.Get()) SetData(*card);
}

void WorkerDetail::OnClickActive() {
    WorkerCard* card = CurrentWorkerCard.Get();
    // The button is hidden for locked cards; this check also keeps a direct call from making an
    // unowned card active.
    if (!card || card->IsLock()) return;
    GameController* game = GetGameController();
    if (game && game->AudioController)
        game->AudioController->PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_THUEQUANLYTHANHCONG);
    // The savegame is written before the callback is raised, because the redraw it sets off reads
    // the active card from there. Without a game controller the choice is still stored, but no
    // redraw follows.
    DataManager::Instance().SavegameData().SetActiveWorkerCard(card->id, card->Area());
    if (game) game->InvokeOnWorkshopChangeCallback();
}

}  // namespace dv
