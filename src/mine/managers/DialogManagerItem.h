#pragma once

#include <functional>

#include "data/EffectState.h"
#include "data/ManagerArea.h"
#include "data/TableRows.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "model/ManagerSkillClock.h"
#include "shell/BaseController.h"

namespace dv {

class Button;
class GameObject;
class Image;
class RichTextLabel;
struct ManagerSavegame;

// One hired manager in a manager list: avatar, name, rarity, what the skill
// does and its timer, and the assign and sell buttons. The item names its
// manager by buy order and looks the record up in the current mine whenever
// it needs it, so a record that moved or went never leaves it pointing at
// freed memory; the skill state is read off the record's start time on every
// step, whoever started the skill, and a step ends where the state turns, so
// the skill button a tap finds is the one of that moment.
class DialogManagerItem : public BaseController {
public:
    static void Describe(PropertyTable<DialogManagerItem>& t);

    // Text colours of the skill texts by state.
    static constexpr Color kReadyTextColor{0.55f, 0.55f, 0.55f, 1};
    static constexpr Color kActiveTextColor{1, 0.92f, 0.016f, 1};
    static constexpr Color kCooldownTextColor{1, 1, 1, 0.6f};

    Handle<RichTextLabel> TextName;
    Handle<RichTextLabel> TextType;
    Handle<RichTextLabel> TextEffectTime;
    Handle<RichTextLabel> TextEffectDesc;
    Handle<Image> AvatarFrame;
    Handle<Image> Avatar;
    Handle<Button> ButtonSkill;
    Handle<GameObject> ButtonSkillInactive;
    Handle<Button> ButtonAssign;
    Handle<RichTextLabel> ButtonAssignText;
    Handle<Button> ButtonSell;
    Handle<GameObject> ProgressBar;
    Handle<Image> ProgressFillImage;
    Handle<GameObject> ValueGroupController;
    Handle<GameObject> EffectGroup;

    std::function<void()> OnClickActive;
    std::function<void()> OnClickAssign;
    std::function<void()> OnClickSell;

    // The manager hired as `buyOrder` for `area` in the current mine; an empty
    // item (a station without a manager) shows the empty seat and nothing of a skill.
    void Init(ManagerArea area, int buyOrder, bool isEmpty = false);
    void SetAssign(bool assigned);
    // Assign and sell in the manager dialog; the value group elsewhere.
    void SetPopupType(bool isDialogManager);
    // Reads the skill's state off the record and shows it.
    void OnLoadManagerSaveGame();
    void OnShowUpdate();

    ManagerArea GetManagerArea() const { return area_; }
    int BuyOrder() const { return buyOrder_; }
    bool IsAssigned() const { return isAssigned_; }
    bool IsEmpty() const { return isEmpty_; }
    EffectState GetEffectState() const { return effectState_; }
    // The manager's table row; null for an empty item or an id the table lacks.
    const ManagerEntity::Param* ManagerParam() const { return row_; }
    // The record in the current mine; null when it is no longer hired.
    ManagerSavegame* Savegame() const;
    const ManagerSkillTimes& SkillTimes() const { return times_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    double NextFrameNeeded(double now) override;
    void OnLanguageChanged() override;

private:
    void ShowName();
    void SetActiveEffect(EffectState state);
    void SetSkillActive();
    void ShowTiming(const ManagerSkillReading& reading);
    ManagerSkillReading Reading(const ManagerSavegame& record) const;

    ManagerArea area_ = ManagerArea::None;
    int buyOrder_ = -1;
    bool isEmpty_ = true;
    bool isAssigned_ = false;
    EffectState effectState_ = EffectState::Ready;
    const ManagerEntity::Param* row_ = nullptr;
    ManagerSkillTimes times_;
};

}  // namespace dv
