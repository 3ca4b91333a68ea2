/*
 * Runs the workshop dialog: it pages a strip of three boards, slides a detail panel in and out,
 * and keeps cards and chest count in step with the savegame. Awake wires the buttons and callbacks
 * and indexes the cards by id; from then on a tap hands its card to ShowDetail, which fills the
 * panel and slides it up. When the panel makes a card active it raises the workshop callback,
 * which leads back to UpdateData here. Next, Back and SetBoardPos share the page number index_.
 */
#include "progression/workshop/WorkShop.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "progression/chests/ChestController.h"
#include "progression/chests/OpenChest.h"
#include "progression/workshop/WorkerCard.h"
#include "progression/workshop/WorkerDetail.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"

namespace dv {

void WorkShop::Describe(PropertyTable<WorkShop>& t) {
    using W = WorkShop;
    t.Add("WorkerDetail", &W::WorkerDetail)
        .Add("buttonNext", &W::buttonNext)
        .Add("buttonBack", &W::buttonBack)
        .Add("Boards", &W::Boards)
        .Add("ChestCountText", &W::ChestCountText)
        .Add("CommonChest", &W::CommonChest)
        .Add("BuyChest", &W::BuyChest)
        .Add("ButtonInfo", &W::ButtonInfo)
        .Add("DetailShade", &W::DetailShade)
        .Add("Cards", &W::Cards);
}

DV_REGISTER_COMPONENT(WorkShop);

namespace {

// Does nothing when the game controller, its dialog controller or the dialog itself is absent, so
// the buttons need no checks of their own.
void OpenDialog(DialogId id) {
    GameController* game = BaseController::GetGameController();
    if (!game || !game->DialogController) return;
    if (BaseDialog* dialog = game->DialogController->Get(id)) dialog->OnShow();
}

}  // namespace

void WorkShop::Awake() {
    BaseDialog::Awake();
    // The panel waits below the dialog, hidden, until a card is tapped.
    if (WorkerDetail) {
        if (auto* rect = WorkerDetail->GetGameObject().GetComponent<RectTransform>())
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, -DetailHeight()});
        WorkerDetail->GetGameObject().SetActive(false);
    }
    if (DetailShade) DetailShade->GetGameObject().SetActive(false);
    if (buttonNext) buttonNext->AddListener(this, [this] { Next(); });
    if (buttonBack) {
        buttonBack->AddListener(this, [this] { Back(); });
        // The page number starts at 0, the leftmost board, so there is nothing to go back to yet.
        buttonBack->GetGameObject().SetActive(false);
    }
    if (CommonChest) CommonChest->AddListener(this, [] { OpenChest::OpenFirstHeld(); });
    if (BuyChest) BuyChest->AddListener(this, [] { OpenDialog(DialogId::DialogChestShop); });
    if (ButtonInfo) ButtonInfo->AddListener(this, [] { OpenDialog(DialogId::DialogWSInfo); });
    if (DetailShade) DetailShade->AddListener(this, [this] { HideDetail(); });
    if (GameController* game = GetGameController()) {
        game->OnChestChangeCallback.Add(this, [this] { OnChestChange(); });
        // WorkerDetail::OnClickActive raises this callback after writing the savegame, so the
        // redraw moves the check mark from the old active card to the new one.
        game->OnWorkshopChangeCallback.Add(this, [this] { UpdateData(); });
    }
    // The callback reports later changes; the count already held has to be drawn once here.
    OnChestChange();
    DataManager::Instance().SavegameData().UnlockedWorkshop = true;
    for (const Handle<WorkerCard>& card : Cards) {
        if (!card) continue;
        // The id is the key, so of two cards with the same id the later one takes the entry that
        // Card and UpdateData use.
        workerCards_[card->id] = card;
        // The portrait and background are set before a tap can open the panel, because
        // WorkerDetail::SetData copies its sprites from the card.
        card->UpdateWorkerIcon();
        if (card->button) {
            Handle<WorkerCard> tapped = card;
            card->button->AddListener(this, [this, tapped] {
                if (tapped) ShowDetail(*tapped);
            });
        }
    }
}

void WorkShop::OnShow() {
    BaseDialog::OnShow();
    Handle<WorkShop> self(this);
    // The boards are placed once the dialog's layout has its size.
    Scheduler::Of(GetWorld()).NewSequence(this).AppendInterval(kBoardDelay).AppendCallback(this, [self] {
        if (self) self->SetBoardPos(false);
    });
    UpdateData();
    OnChestChange();
}

WorkerCard* WorkShop::Card(int id) const {
    auto it = workerCards_.find(id);
    return it == workerCards_.end() ? nullptr : it->second.Get();
}

// Redraws the cards from the savegame, then the panel, which shows the card last given to it and
// does nothing if there was none.
void WorkShop::UpdateData() {
    for (const auto& [id, card] : workerCards_)
        if (card) card->UpdateData();
    if (WorkerDetail) WorkerDetail->ResetData();
}

void WorkShop::OnChestChange() {
    const int count = ChestController::ChestCount();
    if (CommonChest) CommonChest->GetGameObject().SetActive(count > 0);
    if (ChestCountText) ChestCountText->SetText(std::to_string(count));
}

// Three boards share the strip's width, so a strip 2160 wide gives boards of 720. Without a strip
// the width is 0.
float WorkShop::BoardWidth() const {
    return Boards ? Boards->SizeDelta().x / 3 : 0;
}

float WorkShop::DetailHeight() const {
    const auto* rect = WorkerDetail ? WorkerDetail->GetGameObject().GetComponent<RectTransform>() : nullptr;
    return rect ? rect->SizeDelta().y : 0;
}

// Page 1 rests at x = 0 and the others lie one board to either side: with boards 720 wide, page 0
// puts the strip at +720 and page 2 at -720.
void WorkShop::SetBoardPos(bool animate) {
    if (!Boards) return;
    // The boards stand side by side, the middle one centred at rest.
    const Vector2 to{BoardWidth() * static_cast<float>(1 - index_), Boards->AnchoredPosition().y};
    // This comes before the immediate placement too, since a slide still running would go on to
    // overwrite the position set there.
    boardTween_.Kill();
    if (!animate) {
        Boards->SetAnchoredPosition(to);
        return;
    }
    Handle<RectTransform> boards = Boards;
    boardTween_ = Scheduler::Of(GetWorld())
                      .To<Vector2>(
                          this, [boards] { return boards ? boards->AnchoredPosition() : Vector2{}; },
                          [boards](const Vector2& p) {
                              if (boards) boards->SetAnchoredPosition(p);
                          },
                          to, kSlideSeconds);
}

void WorkShop::Next() {
    // The page stays within 0 to 2, so a further call on the last board leaves it there. Having
    // moved forward, the dialog can offer the way back without a test.
    index_ = std::min(index_ + 1, 2);
    if (buttonNext) buttonNext->GetGameObject().SetActive(index_ < 2);
    if (buttonBack) buttonBack->GetGameObject().SetActive(true);
    SetBoardPos();
}

void WorkShop::Back() {
    index_ = std::max(index_ - 1, 0);
    if (buttonBack) buttonBack->GetGameObject().SetActive(index_ > 0);
    if (buttonNext) buttonNext->GetGameObject().SetActive(true);
    SetBoardPos();
}

// Stays true while the panel slides out, because the object is switched off at the end of that
// slide.
bool WorkShop::DetailShown() const {
    return WorkerDetail && WorkerDetail->GetGameObject().ActiveSelf();
}

// Moves the panel from wherever it is now to y, so a reversal halfway continues without a jump.
// The lambdas hold handles and test them, as the panel may be gone before the tween ends.
void WorkShop::SlideDetail(float y, bool hideAtEnd) {
    if (!WorkerDetail) return;
    auto* rect = WorkerDetail->GetGameObject().GetComponent<RectTransform>();
    if (!rect) return;
    detailTween_.Kill();
    Handle<RectTransform> moved(rect);
    // The qualified name is needed because inside this class plain WorkerDetail means the member,
    // not the type.
    Handle<dv::WorkerDetail> detail = WorkerDetail;
    detailTween_ = Scheduler::Of(GetWorld())
                       .To<float>(
                           this, [moved] { return moved ? moved->AnchoredPosition().y : 0.f; },
                           [moved](const float& v) {
                               if (moved) moved->SetAnchoredPosition({moved->AnchoredPosition().x, v});
                           },
                           y, kSlideSeconds);
    if (hideAtEnd)
        detailTween_.OnComplete(this, [detail] {
            if (detail) detail->GetGameObject().SetActive(false);
        });
}

// The panel is switched on before it is filled and moved, and y = 0 is its open position.
void WorkShop::ShowDetail(WorkerCard& card) {
    if (!WorkerDetail) return;
    WorkerDetail->GetGameObject().SetActive(true);
    if (DetailShade) DetailShade->GetGameObject().SetActive(true);
    WorkerDetail->SetData(card);
    SlideDetail(0, false);
}

// The shade goes at once, while the panel stays active until its slide ends. A panel 600 high
// slides to -600, the place where Awake first put it.
void WorkShop::HideDetail() {
    if (!DetailShown()) return;
    if (DetailShade) DetailShade->GetGameObject().SetActive(false);
    if (WorkerDetail && WorkerDetail->CurrentWorkerCard) WorkerDetail->CurrentWorkerCard->SetFocus(false);
    SlideDetail(-DetailHeight(), true);
}

}  // namespace dv
