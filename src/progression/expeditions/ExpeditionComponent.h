#pragma once

#include <functional>
#include <vector>

#include "data/ExpeditionSavegame.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "progression/expeditions/ExpeditionState.h"
#include "shell/BaseController.h"

namespace dv {

class Button;
class ExpeditionItemComponent;
class GameObject;
class Image;
class RichTextLabel;

// One expedition card: its rarity's ribbon and name, its duration or time
// left on a bar, its reward slots (only the first shown, the rest a
// surprise) and the button its state calls for.
class ExpeditionComponent : public BaseController {
public:
    static void Describe(PropertyTable<ExpeditionComponent>& t);

    Handle<Image> Ribbon;
    Handle<RichTextLabel> TextTitle;
    Handle<Image> TimeBar;
    Handle<RichTextLabel> TextDuration;
    Handle<GameObject> ItemContent;
    Handle<Button> ButtonStart;
    Handle<Button> ButtonBoost;
    Handle<Button> ButtonComplete;

    std::function<void()> OnClickStart;
    std::function<void()> OnClickBoost;
    std::function<void()> OnClickComplete;

    // An offered expedition keeps its start button; a started one (StartTime
    // set) shows the button of its state.
    void SetData(const ExpeditionSavegame& expedition, ExpeditionState state = ExpeditionState::Idle);
    const ExpeditionSavegame& Data() const { return expedition_; }
    std::vector<ExpeditionItemComponent*> Slots() const;

protected:
    void Awake() override;
    void Update() override;
    // The time left is shown in whole seconds: the next one.
    double NextFrameNeeded(double now) override;

private:
    bool Running() const;
    void ShowButtons();

    ExpeditionSavegame expedition_;
    ExpeditionState state_ = ExpeditionState::Idle;
    std::vector<Handle<ExpeditionItemComponent>> slots_;
};

}  // namespace dv
