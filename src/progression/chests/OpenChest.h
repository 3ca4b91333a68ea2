#pragma once

#include <vector>

#include "data/ChestType.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "engine/Vector.h"
#include "progression/chests/ChestController.h"
#include "progression/chests/OpenChestEffect.h"
#include "shell/GestureController.h"

namespace dv {

class Button;
class GameObject;
class Image;
class RectTransform;
class RichTextLabel;
class WorkerCard;

// The chest dialog: a row of the chests held, one per type, to page through
// (buttons or a swipe) and open with a tap. Opening credits the parts at once
// (ChestController::OpenChest), then plays the chest's opening and flies the
// cards won to their slots; the skip button moves the sequence on a stage per
// tap. Taps on the chests, swipes and paging count only between openings, so
// one chest's cards are always shown before the next chest opens.
class OpenChest : public GestureController {
public:
    static void Describe(PropertyTable<OpenChest>& t);

    Handle<RichTextLabel> Title;
    Handle<Image> Ribbon;
    Handle<RectTransform> ChestRow;
    std::vector<Handle<OpenChestEffect>> Chests;
    // The paging buttons and the hint, shown between openings only.
    Handle<GameObject> Paging;
    Handle<Button> ButtonBack;
    Handle<Button> ButtonNext;
    Handle<Button> ButtonSkip;
    Handle<GameObject> CardsBackground;
    Handle<RectTransform> Cards;
    // Where the cards leave from: the chest's place among the slots.
    Handle<RectTransform> FlyFrom;
    int Columns = 4;
    int Slots = 14;
    Vector2 CellSize{220, 300};
    float RowSpacing = 30;
    // Between the centres of two chests side by side in the row.
    float ChestPitch = 700;

    static constexpr double kRowSeconds = 0.2;

    // Shows the dialog at the chest of `type` (the first held when none of it is).
    static OpenChest* Open(ChestType type, bool showAnimation);
    // At the first kind held, Normal to Legendary; nothing when none is.
    static OpenChest* OpenFirstHeld();

    void OnShow() override;
    bool ClosesOnBack() const override { return state_ == OpenChestState::Idle; }

    void OnClickOpenChest(ChestType type);
    // Plays the centred chest's opening for cards already credited.
    void PlayOpening(std::vector<ChestController::OpenedCard> opened);
    void ChangeChestState(OpenChestState state);
    void OnClickSkip();
    void Move(int step);
    void GotoChestType(ChestType type, bool showAnimation);

    OpenChestState State() const { return state_; }
    // The chest the row is centred on; null when none is held.
    OpenChestEffect* CurrentChest() const;
    const std::vector<ChestController::OpenedCard>& Opened() const { return opened_; }
    WorkerCard* Slot(size_t index) const;
    Vector2 SlotPosition(size_t index) const;
    // Seconds each card flies: the more cards, the quicker, within 0.2 to 0.4.
    static double FlightSeconds(size_t cards);

protected:
    void Awake() override;
    void OnEndDragCallback(DraggedDirection direction) override;
    void OnLanguageChanged() override;

private:
    void OnChestChange();
    void UpdatePosition(bool showAnimation);
    void FlyCards();
    void PlaceCards();
    void LandCard(size_t index);
    void ShowTitle();

    OpenChestState state_ = OpenChestState::Idle;
    std::vector<OpenChestEffect*> shown_;
    int position_ = 0;
    std::vector<ChestController::OpenedCard> opened_;
    std::vector<Handle<WorkerCard>> slots_;
    std::vector<Sequence> flights_;
    Tween rowTween_;
    size_t landed_ = 0;
};

}  // namespace dv
