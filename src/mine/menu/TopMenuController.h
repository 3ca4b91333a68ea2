#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/NumberFormatter.h"
#include "effects/CountUp.h"
#include "engine/Handle.h"
#include "engine/Ticks.h"
#include "shell/BaseController.h"

namespace dv {

class GameObject;
class MineController;
class RichTextLabel;
class ScrollCamera;

// The mine's menu on the interface canvas ("Canvas/TopMenu"): the money bar,
// the mine's name and prestige badge, the menu and side buttons with the
// progress that unlocks them, the camera jump buttons and the investor who
// comes round every few minutes.
//
// A button opens a dialog (or the world map scene). While the game carries no
// template for it the button stays hidden whatever progress says, so a
// feature lights up on its own the day its dialog is built.
class TopMenuController : public BaseController {
public:
    enum class Button {
        Setting,
        Friends,
        Boost,
        Worldmap,
        Mine,
        SuperShop,
        Shop,
        DailyReward,
        Invester,
        PrestigeMine,
        Expedition,
        Laboratory,
        PackageStart,
        PackageGold,
        Packagex2,
        PrestigeGroup,
        Count
    };
    static constexpr size_t kButtons = static_cast<size_t>(Button::Count);
    // Frames between two visits of the investor.
    static constexpr int kInvestorFrames = 10800;
    // The side buttons stack from this canvas height down, visible ones only.
    static constexpr float kSideTop = 190.f;
    static constexpr float kSidePitch = 120.f;
    // Below this camera height the surface is out of view: the jump up is offered and the
    // mine's name board is put away.
    static constexpr float kSurfaceViewBottom = -5.f;
    // World units the bottom bar covers at the foot of the screen.
    static constexpr float kBottomBarHeight = 1.9f;

    // The object name of a button under the menu, and what it opens.
    static std::string_view ButtonName(Button button);
    static std::string ButtonResource(Button button);

    // Whether the game carries a resource (a dialog template, a scene). Tests
    // swap it to stand in for dialogs not built yet.
    using Availability = std::function<bool(std::string_view resource)>;
    void SetAvailability(Availability available);

    // Binds the menu to the built mine scene and hides what progress has not
    // earned yet (the scene's first state).
    void Init(MineController& mine, ScrollCamera* camera);

    // Progress gating: what the active shafts unlock; run at creation and
    // whenever a shaft becomes active.
    void OnBuyNewShaft();
    // After a purchase: the new player's free boost at the second shaft, and
    // the record of how deep the newest mine goes.
    void OnClickBuyNewShaft();
    // The side buttons that depend on the saved game (daily reward, prestige,
    // expedition); run when the scene opens and whenever a dialog closes.
    void UpdateCheckButtonList();
    // Whether the coins of rewards fly to this menu's counters: not while the world map, with counters
    // of its own, is shown over the mine.
    void SetRewardTargets(bool on);
    // The idle income label, after every recomputation.
    void ShowIdleCash(double idlePerSecond);

    GameObject* ButtonObject(Button button) const;
    bool IsShown(Button button) const;
    // What a tap on the button does.
    void Press(Button button);
    void PressCameraUp();
    void PressCameraDown();
    void PressSuperCash();
    GameObject* CameraUp() const { return cameraUp_.Get(); }
    GameObject* CameraDown() const { return cameraDown_.Get(); }
    RichTextLabel* Label(std::string_view name) const;
    const CountUp& CashCounter() const { return cashCounter_; }
    // The mine that prestige can be bought for now, -1 for none.
    int PrestigeAvailableMineOrder() const { return currentPrestigeAvailableMineOrder_; }

protected:
    void Update() override;
    // The investor's count of frames, and the next local midnight while the daily reward waits; the
    // rest follows the saved game and the dialogs, which change on frames of their own.
    double NextFrameNeeded(double now) override;
    void OnLanguageChanged() override;

private:
    // Progress wants the button shown; it is shown when its dialog exists too.
    void SetWanted(Button button, bool wanted);
    void ShowMineName();
    bool Available(Button button) const;
    GameObject* Find(std::string_view name) const;
    void OnCashChange();
    void OnSuperCashChange();
    // The jump buttons and the name board follow the camera.
    void UpdateCameraButtons();
    void LayoutSideButtons();
    // The cash the counter stands for.
    static double CounterCash();
    // The bottom bar shows while one of its buttons does.
    void UpdateBottomBar();
    bool Advanced() const;
    void OpenDialog(Button button);
    // Every menu button clicks as it is pressed.
    void PlayClick();
    float TierTopHeight() const;

    Handle<MineController> mine_;
    Handle<ScrollCamera> camera_;
    Handle<GameObject> menu_;
    Handle<GameObject> cameraGroup_;
    Handle<GameObject> cameraUp_;
    Handle<GameObject> cameraDown_;
    std::array<bool, kButtons> wanted_{};
    Availability available_;
    int countTimes_ = 0;
    int openDialogs_ = 0;
    // The next local midnight, as worked out at `midnightFrom_`: the wake is asked for before
    // every step, and working it out reads the time zone afresh each time.
    Ticks midnight_ = 0;
    Ticks midnightFrom_ = 0;
    int currentPrestigeAvailableMineOrder_ = -1;
    CountUp cashCounter_{*this, [](double cash) { return NumberFormatter::MinifyFormat(cash); }};
    CountUp superCashCounter_{*this, [](double cash) { return NumberFormatter::MinifyFormat(cash); }};
    // The idle income last shown, written again in a new language.
    std::optional<double> shownIdle_;
};

}  // namespace dv
