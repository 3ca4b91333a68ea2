#pragma once

#include <optional>
#include <utility>

#include "data/EffectState.h"
#include "data/ManagerSavegame.h"
#include "data/OrderedMap.h"
#include "data/TableRows.h"
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/PointerTarget.h"
#include "model/ManagerSkillClock.h"
#include "shell/BaseController.h"

namespace dv {

class GameObject;
class RichTextLabel;
class SkeletonAnimation;
struct MineSavegame;

// A station's manager slot in the mine scene: the empty placeholder, or the
// assigned manager with its aura, its skill button and the timer of its skill.
//
// The saved mine is the one truth: the slot reads its station's assignment
// and the manager's `TimeActiveSkill` afresh every frame and brings the scene
// in line with them, so whatever changed the record (the manager dialog, a
// restart, time passing while the game was closed) shows within a frame.
// While the skill is Active the station model holds the manager's bonus
// container; in every other state, and for an empty slot, it holds none.
class BaseManagerController : public BaseController, public PointerTarget {
public:
    // Tint of a resting manager.
    static constexpr Color kCooldownTint{0.6f, 0.6f, 0.6f, 1.f};

    // Builds the slot's pieces under its object: the manager drawn in
    // `characterOrder` (behind the station's workers, who walk past), the
    // skill button and the timer in `uiOrder` (over them, so they stay
    // tappable). The button floats at the manager's right shoulder, or at the
    // left one with `buttonOnLeft`.
    void Build(int characterOrder, int uiOrder, bool buttonOnLeft = false);

    virtual ManagerArea GetManagerArea() const = 0;
    // The shaft's tier for a shaft slot, else 0.
    virtual int Tier() const { return 0; }

    // The assignment in the saved mine changed: show it now rather than at the
    // next frame. (The slot reads the record itself; nothing is passed in.)
    void UpdateFromSavegame();
    // The skill button: starts the skill of a Ready manager. False when the
    // slot is empty or the skill is not Ready.
    bool ClickStartEffect();
    // A tap on the slot opens the station's manager dialog.
    void OnPointerClick(const PointerEvent&) override;

    bool IsEmpty() const { return isEmpty_; }
    EffectState GetEffectState() const { return state_; }
    // Seconds left of the Active or Cooldown state; 0 when Ready or empty.
    double RemainingSeconds() const { return remaining_; }
    // The slot is on show: every shaft below the first, and all slots once the
    // first shaft has passed level 1.
    bool IsShown() const;
#ifdef DEEPVEIN_DEVELOPER_TOOLS
    // Shows `record` on the slot instead of the saved assignment, without
    // hiring it, until called with none (advert recording).
    void ShowStandIn(std::optional<ManagerSavegame> record);
#endif

protected:
    void Start() override;
    void Update() override;
    // Between changes of the saved game, which come with frames of their own, only the skill's clock moves it.
    double NextFrameNeeded(double now) override;

    // The station's assigned manager in `mine`; null when none or when the
    // assignment names a manager no longer hired.
    virtual ManagerSavegame* AssignedSavegame(MineSavegame& mine) const = 0;
    // Every manager hired for the station's area.
    virtual OrderedMap<int, ManagerSavegame>& HiredSavegames(MineSavegame& mine) const = 0;
    // Whether the station runs by itself, and switching that (which starts its workers).
    virtual bool IsStationManaged() const = 0;
    virtual void SetStationManaged(bool managed) = 0;
    // The station model takes the manager's effect, or drops it.
    virtual void OnActiveManager(int effectID, int managerID) = 0;
    virtual void OnDeactiveManager() = 0;

private:
    // The manager on show: the saved assignment (or a developer's stand-in).
    ManagerSavegame* ShownSavegame(MineSavegame& mine);
    void ShowEmpty();
    void ShowManager(const ManagerSavegame& record);
    void SetActiveEffect(EffectState state);
    void ShowTime();
    void ApplyVisibility();
    // A running skill of the manager shown until now ends at once: its cooldown starts.
    void StopShownSkill(MineSavegame& mine);
    void SetManaged(bool managed);
    // Gives the station model the manager's bonus container, or takes it away.
    void SetBonus(bool on);

    Handle<GameObject> emptyManager_;
    Handle<GameObject> animateManager_;
    Handle<GameObject> effectAura_;
    Handle<GameObject> effectButton_;
    Handle<RichTextLabel> effectTime_;
    Handle<SkeletonAnimation> skeleton_;

    bool isEmpty_ = true;
    int buyOrder_ = -1;
    int managerId_ = -1;
    const ManagerEntity::Param* row_ = nullptr;
    ManagerSkillTimes times_;
    EffectState state_ = EffectState::Ready;
    double remaining_ = 0;
    bool shown_ = false;
    // (shown, empty) as the empty placeholder and the manager were last set for.
    std::optional<std::pair<bool, bool>> pieces_;
    bool bonusOn_ = false;
#ifdef DEEPVEIN_DEVELOPER_TOOLS
    std::optional<ManagerSavegame> standIn_;
#endif
};

}  // namespace dv
