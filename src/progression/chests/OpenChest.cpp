/*
 * Pages through the held chests and plays the opening of one. ChangeChestState drives it all: Idle
 * allows paging, OpeningChest plays the chest's effect, ShowingCards flies the cards to their
 * slots, EndAnimation sets them in place until a tap returns to Idle. The chest is rolled,
 * credited and saved before the first animation, so the states only display a finished result and
 * can be skipped freely. The row of held chests is rebuilt on each return to Idle, and the dialog
 * closes itself when that row is empty.
 */
#include "progression/chests/OpenChest.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "engine/TextKey.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/workshop/WorkerCard.h"
#include "services/AudioController.h"
#include "shell/BackgroundDialog.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"

namespace dv {

void OpenChest::Describe(PropertyTable<OpenChest>& t) {
    using D = OpenChest;
    t.Add("Title", &D::Title)
        .Add("Ribbon", &D::Ribbon)
        .Add("ChestRow", &D::ChestRow)
        .Add("Chests", &D::Chests)
        .Add("Paging", &D::Paging)
        .Add("ButtonBack", &D::ButtonBack)
        .Add("ButtonNext", &D::ButtonNext)
        .Add("ButtonSkip", &D::ButtonSkip)
        .Add("CardsBackground", &D::CardsBackground)
        .Add("Cards", &D::Cards)
        .Add("FlyFrom", &D::FlyFrom)
        .Add("Columns", &D::Columns)
        .Add("Slots", &D::Slots)
        .Add("CellSize", &D::CellSize)
        .Add("RowSpacing", &D::RowSpacing)
        .Add("ChestPitch", &D::ChestPitch);
}

DV_REGISTER_COMPONENT(OpenChest);

namespace {

void PlaySound(std::string_view sound) {
    GameController* game = BaseController::GetGameController();
    if (game && game->AudioController) game->AudioController->PlayOneShot(sound);
}

RectTransform* RectOf(WorkerCard* card) {
    // Null for a missing card or one without a rectangle, so callers need a single test.
    return card ? card->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

}  // namespace

OpenChest* OpenChest::Open(ChestType type, bool showAnimation) {
    GameController* game = GetGameController();
    auto* dialog = game && game->DialogController
                       ? game->DialogController->Get<OpenChest>(DialogId::OpenChest)
                       : nullptr;
    if (!dialog) return nullptr;
    dialog->OnShow();
    // OnShow has to come first, since it builds the row that GotoChestType searches. With no chest
    // held it also hides the dialog again, hence the test.
    if (dialog->isShowing()) dialog->GotoChestType(type, showAnimation);
    return dialog;
}

OpenChest* OpenChest::OpenFirstHeld() {
    // Tried from Normal upwards, so the lowest kind held is the one shown.
    for (ChestType type : {ChestType::Normal, ChestType::Rare, ChestType::Epic, ChestType::Legendary})
        if (ChestController::ChestCount(type) > 0) return Open(type, false);
    return nullptr;
}

void OpenChest::Awake() {
    GestureController::Awake();
    if (ButtonBack) ButtonBack->AddListener(this, [this] { Move(-1); });
    if (ButtonNext) ButtonNext->AddListener(this, [this] { Move(1); });
    if (ButtonSkip) ButtonSkip->AddListener(this, [this] { OnClickSkip(); });
    for (const Handle<OpenChestEffect>& chest : Chests)
        if (chest && chest->button) {
            // Copied by value, so the listener does not depend on the chest handle later.
            const ChestType type = chest->type;
            chest->button->AddListener(this, [this, type] { OnClickOpenChest(type); });
        }
    // One card view per slot, made once; a chest shows as many as it holds.
    World& world = GetWorld();
    if (Cards)
        for (int i = 0; i < Slots; ++i) {
            GameObject* object =
                world.Instantiate(std::string(DATA_RESOURCES::PREFAB::WORKER_CARD), &Cards->GetGameObject());
            object->SetName("Slot" + std::to_string(i));
            auto* card = object->GetComponent<WorkerCard>();
            // The card is only on display here, so listeners already on its button are dropped.
            if (card && card->button) card->button->RemoveAllListeners();
            // Stored even when the card is null, so that an index in slots_ stays equal to the
            // slot number.
            slots_.emplace_back(card);
            if (RectTransform* rect = RectOf(card))
                rect->SetAnchoredPosition(SlotPosition(static_cast<size_t>(i)));
            object->SetActive(false);
        }
}

// Slot centres are measured from the middle of the card area, row by row from the top left. For a
// width of 1080 and three columns of 300 the spacing is (1080 - 900) / 4 = 45, which puts the
// centres at -345, 0 and 345.
Vector2 OpenChest::SlotPosition(size_t index) const {
    const float width = Cards ? Cards->SizeDelta().x : 1080;
    const float height = Cards ? Cards->SizeDelta().y : 1290;
    // At least one column, because the remainder and division below cannot take zero.
    const int columns = std::max(Columns, 1);
    // The columns fill the width evenly: as much room between them as at the sides.
    const float spacing =
        (width - CellSize.x * static_cast<float>(columns)) / static_cast<float>(columns + 1);
    // With three columns, index 4 falls in column 1 of row 1.
    const int column = static_cast<int>(index) % columns;
    const int row = static_cast<int>(index) / columns;
    const float x =
        -width / 2 + spacing + CellSize.x / 2 + static_cast<float>(column) * (CellSize.x + spacing);
    const float y = height / 2 - CellSize.y / 2 - static_cast<float>(row) * (CellSize.y + RowSpacing);
    return {x, y};
}

WorkerCard* OpenChest::Slot(size_t index) const {
    return index < slots_.size() ? slots_[index].Get() : nullptr;
}

double OpenChest::FlightSeconds(size_t cards) {
    if (cards == 0) return 0;
    // The cards share about 1.5 seconds, within limits for each: 5 cards take 0.3 s each, 2 cards
    // are held to 0.4 s, and 10 cards get 0.2 s, so those run to 2 s in all.
    return std::clamp(1.5 / static_cast<double>(cards), 0.2, 0.4);
}

void OpenChest::OnShow() {
    GestureController::OnShow();
    log::Info("chests: the chest dialog shows {} chests", ChestController::ChestCount());
    // Entering Idle clears what an earlier opening left behind and rebuilds the row from the
    // current counts.
    ChangeChestState(OpenChestState::Idle);
}

OpenChestEffect* OpenChest::CurrentChest() const {
    if (shown_.empty()) return nullptr;
    return shown_[static_cast<size_t>(std::clamp(position_, 0, static_cast<int>(shown_.size()) - 1))];
}

void OpenChest::OnChestChange() {
    // The list holds plain pointers into Chests and is rebuilt whole, in the order of Chests, so a
    // position in it counts held kinds only.
    shown_.clear();
    for (const Handle<OpenChestEffect>& chest : Chests) {
        if (!chest) continue;
        chest->UpdateCount();
        const bool held = ChestController::ChestCount(chest->type) > 0;
        chest->GetGameObject().SetActive(held);
        if (held) shown_.push_back(chest.Get());
    }
    // position_ is kept on purpose: after the last chest of a kind is spent, the next kind moves
    // into its place, or the new last one is taken when there is none after it.
    UpdatePosition(false);
}

void OpenChest::GotoChestType(ChestType type, bool showAnimation) {
    // A kind that is not held is not in the list, and the row then stays where it is.
    for (size_t i = 0; i < shown_.size(); ++i)
        if (shown_[i]->type == type) {
            position_ = static_cast<int>(i);
            UpdatePosition(showAnimation);
            return;
        }
}

void OpenChest::Move(int step) {
    // Paging is locked during an opening, because the state changes act on the current chest and
    // must keep meeting the same one.
    if (state_ != OpenChestState::Idle) return;
    // May step past either end; UpdatePosition brings it back into range.
    position_ += step;
    UpdatePosition(true);
}

void OpenChest::OnEndDragCallback(DraggedDirection direction) {
    // Dragging left pulls the row left and so brings in the next chest.
    if (direction == DraggedDirection::Left) Move(1);
    if (direction == DraggedDirection::Right) Move(-1);
}

void OpenChest::UpdatePosition(bool showAnimation) {
    if (shown_.empty()) {
        // Nothing left to open: the dialog has done its work.
        if (isShowing()) OnHide();
        return;
    }
    position_ = std::clamp(position_, 0, static_cast<int>(shown_.size()) - 1);
    if (ButtonBack) ButtonBack->SetInteractable(position_ > 0);
    if (ButtonNext) ButtonNext->SetInteractable(position_ < static_cast<int>(shown_.size()) - 1);
    // Only the chests held stand in the row, side by side in type order.
    for (size_t i = 0; i < shown_.size(); ++i)
        if (auto* rect = shown_[i]->GetGameObject().GetComponent<RectTransform>())
            rect->SetAnchoredPosition({ChestPitch * static_cast<float>(i), rect->AnchoredPosition().y});
    if (ChestRow) {
        // A slide still running would go on writing its own positions and fight the new one.
        rowTween_.Kill();
        // The row moves against the chest's own offset: with a pitch of 600, chest 2 stands at
        // 1200 and the row goes to -1200, which centres it.
        const Vector2 to{-ChestPitch * static_cast<float>(position_), ChestRow->AnchoredPosition().y};
        if (showAnimation) {
            Handle<RectTransform> row = ChestRow;
            rowTween_ = Scheduler::Of(GetWorld())
                            .To<Vector2>(
                                this, [row] { return row ? row->AnchoredPosition() : Vector2{}; },
                                [row](const Vector2& p) {
                                    // The handle is tested at each step, so the slide does not
                                    // write to a row that is gone.
                                    if (row) row->SetAnchoredPosition(p);
                                },
                                to, kRowSeconds);
        } else {
            ChestRow->SetAnchoredPosition(to);
        }
    }
    ShowTitle();
}

void OpenChest::ShowTitle() {
    OpenChestEffect* current = CurrentChest();
    // With no chest in the row the last title simply stays.
    if (!current) return;
    const auto type = static_cast<size_t>(current->type);
    const std::string name = std::string(Text(DATA_TEXT::COLLECTIBLES::LIST.at(type))) +
                             std::string(Text(DATA_TEXT::CHEST::CHEST));
    if (Title) Title->SetText(name);
    if (BackgroundDialog* background = Background()) background->SetTitle(name);
    if (Ribbon) Ribbon->SetSprite(std::string(DATA_RESOURCES::IMAGE::WORKSHOP_RIBBON_LIST.at(type)));
}

void OpenChest::OnLanguageChanged() {
    ShowTitle();
}

void OpenChest::OnClickOpenChest(ChestType type) {
    // Ignores further taps while a chest is being opened, so a quick double tap spends one chest,
    // not two.
    if (state_ != OpenChestState::Idle) return;
    OpenChestEffect* current = CurrentChest();
    if (!current || ChestController::ChestCount(type) <= 0) return;
    if (current->type != type) {
        // A tap on a chest beside the centred one brings it a step closer.
        for (size_t i = 0; i < shown_.size(); ++i)
            if (shown_[i]->type == type) Move(static_cast<int>(i) > position_ ? 1 : -1);
        return;
    }
    GameController* game = GetGameController();
    if (!game || !game->ChestController) return;
    // By the time this call's argument is returned the parts are credited and the game is saved;
    // what follows is display only.
    PlayOpening(game->ChestController->OpenChest(type));
}

void OpenChest::PlayOpening(std::vector<ChestController::OpenedCard> opened) {
    opened_ = std::move(opened);
    // An empty result means no chest was opened, so the dialog stays in Idle.
    if (opened_.empty()) return;
    ChangeChestState(OpenChestState::OpeningChest);
}

void OpenChest::OnClickSkip() {
    // Each tap ends just the current stage. Nothing moves on from EndAnimation by itself: the
    // cards stay up until this tap returns to Idle and the remaining chests.
    switch (state_) {
        case OpenChestState::OpeningChest:
            ChangeChestState(OpenChestState::ShowingCards);
            break;
        case OpenChestState::ShowingCards:
            ChangeChestState(OpenChestState::EndAnimation);
            break;
        case OpenChestState::EndAnimation:
            ChangeChestState(OpenChestState::Idle);
            break;
        case OpenChestState::Idle:
            break;
    }
}

void OpenChest::ChangeChestState(OpenChestState state) {
    // Set before any other work, because effects, flights and nested state changes started below
    // read it.
    state_ = state;
    if (Paging) Paging->SetActive(state == OpenChestState::Idle);
    OpenChestEffect* current = CurrentChest();
    switch (state) {
        case OpenChestState::Idle:
            // Flights end before the slots are hidden; a later callback of theirs would switch a
            // card on again.
            for (Sequence& flight : flights_) flight.Kill();
            flights_.clear();
            if (ButtonSkip) ButtonSkip->GetGameObject().SetActive(false);
            if (CardsBackground) CardsBackground->SetActive(false);
            for (const Handle<WorkerCard>& slot : slots_)
                if (slot) slot->GetGameObject().SetActive(false);
            // Reset before OnChestChange, which may drop this chest from the row and hide it if it
            // was the last of its kind.
            if (current) current->SetState(OpenChestState::Idle);
            OnChestChange();
            break;
        case OpenChestState::OpeningChest:
            if (ButtonSkip) ButtonSkip->GetGameObject().SetActive(true);
            if (CardsBackground) CardsBackground->SetActive(true);
            if (current)
                current->SetState(OpenChestState::OpeningChest, [this] {
                    // The effect may report its end after the player has already skipped ahead;
                    // without this test the cards would fly a second time.
                    if (state_ == OpenChestState::OpeningChest)
                        ChangeChestState(OpenChestState::ShowingCards);
                });
            break;
        case OpenChestState::ShowingCards:
            if (current) current->SetState(OpenChestState::ShowingCards);
            FlyCards();
            break;
        case OpenChestState::EndAnimation:
            PlaceCards();
            break;
    }
}

void OpenChest::FlyCards() {
    // A chest with more cards than there are slots shows the first ones only; the others are
    // credited all the same.
    const size_t n = std::min(opened_.size(), slots_.size());
    if (n == 0) {
        ChangeChestState(OpenChestState::EndAnimation);
        return;
    }
    const double seconds = FlightSeconds(n);
    const Vector2 from = FlyFrom ? FlyFrom->AnchoredPosition() : Vector2{};
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    landed_ = 0;
    flights_.clear();
    for (size_t i = 0; i < slots_.size(); ++i) {
        WorkerCard* card = Slot(i);
        if (!card) continue;
        // Slots beyond this chest's cards may still show those of a larger one.
        if (i >= n) {
            card->GetGameObject().SetActive(false);
            continue;
        }
        card->SetSummonInfo(opened_[i].id, opened_[i].parts);
        // The level-up mark is held back until the card lands.
        if (card->levelUP) card->levelUP->SetActive(false);
        // Filled and placed while hidden; the flight switches the card on when its turn comes.
        card->GetGameObject().SetActive(false);
        RectTransform* rect = RectOf(card);
        if (!rect) continue;
        rect->SetAnchoredPosition(from);
        Handle<RectTransform> moved(rect);
        Handle<WorkerCard> shown(card);
        Sequence flight = scheduler.NewSequence(this);
        // Card i waits for the i flights before it, so one starts as the last one lands: at 0.3 s
        // each, card 2 sets off after 0.6 s.
        flight.AppendInterval(seconds * static_cast<double>(i));
        flight.AppendCallback(this, [shown] {
            if (!shown) return;
            shown->GetGameObject().SetActive(true);
            PlaySound(DATA_RESOURCES::AUDIO::EFFECT_LEVELUP);
        });
        // This movement is owned by the card, not by the dialog, which is why PlaceCards also
        // stops tweens by card.
        flight.Append(scheduler.To<Vector2>(
            card, [moved] { return moved ? moved->AnchoredPosition() : Vector2{}; },
            [moved](const Vector2& p) {
                if (moved) moved->SetAnchoredPosition(p);
            },
            SlotPosition(i), seconds));
        // The index is captured by value, as the loop variable is gone when the card lands.
        flight.AppendCallback(this, [this, i] { LandCard(i); });
        flights_.push_back(flight);
    }
}

void OpenChest::LandCard(size_t index) {
    WorkerCard* card = Slot(index);
    if (!card || index >= opened_.size()) return;
    if (card->textCount) card->textCount->GetGameObject().SetActive(true);
    if (card->levelUP) card->levelUP->SetActive(opened_[index].levelUp);
    ++landed_;
    // The last landing ends the stage. The state test keeps a late landing from forcing
    // EndAnimation after the player has moved on.
    if (landed_ >= std::min(opened_.size(), slots_.size()) && state_ == OpenChestState::ShowingCards)
        ChangeChestState(OpenChestState::EndAnimation);
}

void OpenChest::PlaceCards() {
    // Reached both after the last landing and by a skip in mid-flight, so whatever is still
    // running is stopped before the cards are set.
    for (Sequence& flight : flights_) flight.Kill();
    flights_.clear();
    const size_t n = std::min(opened_.size(), slots_.size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        WorkerCard* card = Slot(i);
        if (!card) continue;
        // A skip can come before a card's turn, so cards still waiting are switched on here.
        card->GetGameObject().SetActive(i < n);
        if (i >= n) continue;
        // Refilled only if the slot shows another card than it should; normally FlyCards has
        // filled it already.
        if (card->id != opened_[i].id) card->SetSummonInfo(opened_[i].id, opened_[i].parts);
        // Must come before the position is set, or a running tween would pull the card back onto
        // its path.
        Scheduler::Of(GetWorld()).KillTweensOf(*card);
        if (RectTransform* rect = RectOf(card)) rect->SetAnchoredPosition(SlotPosition(i));
        if (card->textCount) card->textCount->GetGameObject().SetActive(true);
        // Shown here too, because a card skipped in flight never went through LandCard.
        if (card->levelUP) card->levelUP->SetActive(opened_[i].levelUp);
    }
}

}  // namespace dv
