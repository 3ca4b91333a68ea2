/*
 * Keeps the boost panel and the boost button's caption in step with the running factors and opens
 * the overview on a tap. Create places the panel prefab under the canvas, Start connects its
 * button and the top bar to OpenOverview, and each Update passes fresh factors to ShowBoosts. The
 * caption is not one of the panel's bound fields, so it is looked up by name and remembered in a
 * handle.
 */
#include "mine/boosts/MineBoostController.h"

#include <string>

#include "data/NumberFormatter.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "mine/boosts/BoostController.h"
#include "mine/boosts/DialogBoostOverview.h"
#include "shell/GameController.h"

namespace dv {

namespace {

// Walks depth first and tests a child before its descendants, so the first match in child order
// wins. The root's own name is not tested; null means no match.
GameObject* FindDescendant(GameObject& root, std::string_view name) {
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        GameObject& child = *root.Child(i);
        if (child.Name() == name) return &child;
        if (GameObject* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

void Show(RichTextLabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void MineBoostController::Describe(PropertyTable<MineBoostController>& t) {
    using M = MineBoostController;
    t.Add("BoostPanel", &M::BoostPanel)
        .Add("IdleMultipleText", &M::IdleMultipleText)
        .Add("CashMultipleText", &M::CashMultipleText)
        .Add("IdleDurationText", &M::IdleDurationText)
        .Add("CashDurationText", &M::CashDurationText)
        .Add("ButtonOverview", &M::ButtonOverview);
}

DV_REGISTER_COMPONENT(MineBoostController);

MineBoostController* MineBoostController::Create(World& world) {
    GameObject* canvas = world.Find("Canvas");
    if (!canvas) return nullptr;
    GameObject* panel = world.Instantiate(DATA_RESOURCES::PREFAB::BOOST_PANEL, canvas);
    return panel->GetComponent<MineBoostController>();
}

void MineBoostController::Start() {
    if (ButtonOverview) ButtonOverview->AddListener(this, [this] { OpenOverview(); });
    // The top bar itself leads to the overview as well; the buttons drawn on it keep their own taps.
    GameObject* canvas = GetWorld().Find("Canvas");
    GameObject* bar = canvas ? canvas->Find("TopMenu/TopDown") : nullptr;
    // A bar that already has a Button is left alone, so neither a second button nor a second
    // listener is put on it.
    if (bar && bar->GetComponent<Image>() && !bar->GetComponent<Button>()) {
        auto* button = bar->AddComponent<Button>();
        button->SetPressedScale(1);
        button->AddListener(this, [this] { OpenOverview(); });
    }
}

void MineBoostController::OpenOverview() {
    GameController* game = GetGameController();
    if (!game || !game->BoostController || !game->BoostController->HaveBoost() || !game->DialogController)
        return;
    if (auto* overview = game->DialogController->Get<DialogBoostOverview>(DialogId::DialogBoostOverview))
        overview->OnShow();
}

RichTextLabel* MineBoostController::BoostButtonCaption() {
    // An empty handle starts a new search on each call, so a button created later is still found;
    // after that the walk through the canvas is spared.
    if (!boostCaption_) {
        GameObject* canvas = GetWorld().Find("Canvas");
        GameObject* button = canvas ? FindDescendant(*canvas, "ButtonBoost") : nullptr;
        if (button) boostCaption_ = button->GetComponentInChildren<RichTextLabel>(true);
    }
    return boostCaption_.Get();
}

void MineBoostController::Update() {
    GameController* game = GetGameController();
    if (game && game->BoostController) ShowBoosts(game->BoostController->Factors());
}

double MineBoostController::NextFrameNeeded(double) {
    return kNoFrameNeeded;
}

void MineBoostController::ShowBoosts(const BoostFactors& boosts) {
    const int64_t adSeconds = boosts.adRemain / kTicksPerSecond;
    // Less than one whole second of advert time counts as none, so the plain caption returns. This
    // must come before the early return below, or the caption would keep an old time once no boost
    // is left.
    Show(BoostButtonCaption(), adSeconds > 0 ? NumberFormatter::FormatTimeString(adSeconds, false)
                                             : std::string(Text(DATA_TEXT::BOOST::BUTTON_CAPTION)));

    const bool shown = boosts.HaveBoost();
    if (GameObject* panel = BoostPanel.Get(); panel && panel->ActiveSelf() != shown) panel->SetActive(shown);
    if (!shown) return;
    const std::string multiple = "x" + NumberFormatter::MinifyIncomeFactor(boosts.Total());
    // MinRemain takes the sooner end: 3600 s of advert and 600 s of items show 600 s. With only
    // the permanent doubling it is 0, which BoostDurationText turns into the infinity tag.
    const std::string duration = BoostDurationText(boosts.MinRemain());
    Show(CashMultipleText.Get(), multiple);
    Show(IdleMultipleText.Get(), multiple);
    Show(CashDurationText.Get(), duration);
    Show(IdleDurationText.Get(), duration);
}

}  // namespace dv
