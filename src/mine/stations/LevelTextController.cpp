/*
 * Keeps a station's level badge in step with the station's level and the player's cash. Init
 * builds the label, the three arrows and, if asked for, a glow, then subscribes to level changes;
 * Start adds the cash subscription and sets the arrows bobbing. Both events lead to Refresh, which
 * reads the model afresh and passes the results to the setters. Init has to come before Start,
 * since the bob needs the arrow group that Init makes.
 */
#include "mine/stations/LevelTextController.h"

#include <variant>

#include "data/DataManager.h"
#include "data/TextFormat.h"
#include "data/names/DataText.h"
#include "effects/AttentionFlash.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "mine/MineLayout.h"
#include "mine/stations/StationController.h"
#include "mine/upgrades/DialogUpgrade.h"
#include "model/CorridorModel.h"
#include "model/ElevatorModel.h"
#include "model/GroundModel.h"
#include "shell/BaseController.h"
#include "shell/DialogController.h"
#include "shell/GameController.h"
#include "shell/Tutorial.h"

namespace dv {

namespace {
// The glow is drawn 256 px across; this makes it a ring about the 130 px badge.
constexpr float kFlashScale = 1.1f;
}  // namespace

void LevelTextController::Init(StationController& station, DialogId dialog, int sortingOrder,
                               FirstUpgradeFlash flash) {
    station_ = &station;
    dialog_ = dialog;
    flashRule_ = flash;
    // With None no flash is attached, so flash_ stays empty and Refresh skips the glow.
    if (flash != FirstUpgradeFlash::None) {
        AttentionFlash::Look look;
        look.scale = kFlashScale;
        look.sortingOrder = sortingOrder - 1;
        flash_ = &AttentionFlash::Attach(GetGameObject(), look);
    }
    auto* label = GetWorld().CreateObject("Text", &GetGameObject())->AddComponent<RichTextLabel>();
    label->SetFontSize(0.30f);  // the badges' size in docs/art.md, never below 30 px
    // Inside the rim of the badge's round face, where its two lines are narrowest.
    label->SetSize({0.74f, 0.8f});
    label->SetWrap(false);
    // Dark on the badge's light face, which white text would vanish into.
    label->SetColor(Color::FromBytes(90, 50, 20));
    label->SetSortingOrder(sortingOrder + 1);
    label_ = label;
    GameObject* arrows = GetWorld().CreateObject("ArrowUpGroup", &GetGameObject());
    // Beside the badge, clear of its "等级" text.
    arrows->GetTransform().SetLocalPosition({0.72f, 0});
    // Built from the bottom up, at y -0.15, 0 and 0.15. SetUpgradableArrow relies on this child
    // order.
    for (int i = 0; i < kArrows; ++i)
        MineLayout::AddSprite(*arrows, "ArrowUp", "Images/Gameplay/Labels/arrow_up", 0,
                              -0.15f + 0.15f * static_cast<float>(i), sortingOrder + 1);
    arrowUpGroup_ = arrows;
    station.OnLevelChanged.Add(this, [this] { Refresh(); });
    Refresh();
}

void LevelTextController::Start() {
    if (GameController* game = BaseController::GetGameController())
        game->OnMineCashChangeCallback.Add(this, [this] { Refresh(); });
    Refresh();
    // The arrows bob so an affordable level-up catches the eye.
    if (GameObject* arrows = arrowUpGroup_.Get()) {
        // The tween's target is the place set in Init plus the rise, and the yoyo brings the group
        // back to where it started.
        Vector3 top = arrows->GetTransform().LocalPosition();
        top.y += kArrowRise;
        arrowBob_ = Scheduler::Of(GetWorld()).LocalMove(*arrows, top, kArrowSeconds);
        arrowBob_.SetLoops(-1, LoopType::Yoyo);
    }
}

void LevelTextController::Refresh() {
    StationController* station = station_.Get();
    if (!station) return;
    const double cash = DataManager::Instance().Cash();
    // The station's upgrade model is a variant of model pointers, so one generic lambda serves
    // each station kind. A null pointer leaves the badge as it was.
    std::visit(
        [this, cash](auto* model) {
            if (!model) return;
            SetLevel(model->Level());
            const int affordable =
                model->IsMaxLevel() ? 0 : model->GetMaxAffordableNumbersOfLevelsToUpgrade(cash);
            SetUpgradableByLevel(affordable);
            // The first level-up puts the flash out for good: the level never falls back to 1.
            if (AttentionFlash* flash = flash_.Get())
                flash->SetOn(model->Level() < 2 &&
                             (flashRule_ == FirstUpgradeFlash::AtLevelOne || affordable > 0));
        },
        station->UpgradeModel());
}

void LevelTextController::SetLevel(int level) {
    // Stored even when the label is gone, because OnLanguageChanged rebuilds the text from it.
    level_ = level;
    if (RichTextLabel* label = label_.Get()) label->SetText(FormatText(DATA_TEXT::LEVEL, level));
}

void LevelTextController::OnLanguageChanged() {
    // Before the first SetLevel there is no level to write again.
    if (level_) SetLevel(*level_);
}

void LevelTextController::SetUpgradableByLevel(int levels) {
    // One arrow from 1 level, two from 10, three from 50: 12 affordable levels show two arrows, 0
    // shows none.
    SetUpgradableArrow(levels >= 50 ? 3 : levels >= 10 ? 2 : levels >= 1 ? 1 : 0);
}

void LevelTextController::SetUpgradableArrow(int count) {
    GameObject* group = arrowUpGroup_.Get();
    if (!group) return;
    const int c = static_cast<int>(group->ChildCount());
    // Counts from the last child back. With three arrows and count 1, only i = 2 passes (0 < 1),
    // so the top arrow shows; count 2 adds the middle one.
    for (int i = 0; i < c; ++i) group->Child(static_cast<size_t>(i))->SetActive(c - 1 - i < count);
}

int LevelTextController::ShownArrows() const {
    GameObject* group = arrowUpGroup_.Get();
    if (!group) return 0;
    int shown = 0;
    for (size_t i = 0; i < group->ChildCount(); ++i) shown += group->Child(i)->ActiveSelf() ? 1 : 0;
    return shown;
}

bool LevelTextController::Flashing() const {
    const AttentionFlash* flash = flash_.Get();
    return flash && flash->IsOn();
}

void LevelTextController::OnPointerClick(const PointerEvent&) {
    StationController* station = station_.Get();
    GameController* game = BaseController::GetGameController();
    if (!station || !game || !game->DialogController) return;
    // A tap on a corridor badge completes this tutorial hint, even if no dialog is found below.
    if (dialog_ == DialogId::DialogUpgradeCorridor) Tutorial::Remove(TutorialType::ButtonLevelUp);
    if (auto* dialog = game->DialogController->Get<DialogUpgrade>(dialog_)) dialog->Show(*station);
}

}  // namespace dv
