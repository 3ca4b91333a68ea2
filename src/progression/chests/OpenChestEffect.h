#pragma once

#include "data/ChestType.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Property.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "shell/BaseController.h"

namespace dv {

class Button;
class GameObject;
class RichTextLabel;

// The chest dialog's stages of one opening.
enum class OpenChestState { Idle = 0, OpeningChest = 1, ShowingCards = 2, EndAnimation = 3 };

// One chest in the chest dialog's row: the closed chest (body and lid), the
// open one, the light turning behind it and the badge with the count held.
// Its opening plays here; the dialog says when it moves on.
class OpenChestEffect : public BaseController {
public:
    static void Describe(PropertyTable<OpenChestEffect>& t);

    ChestType type = ChestType::Normal;
    Handle<GameObject> Chest;
    Handle<GameObject> Body;
    Handle<GameObject> Lid;
    Handle<GameObject> Open;
    Handle<GameObject> Light;
    Handle<GameObject> CountBadge;
    Handle<RichTextLabel> CountText;
    Handle<Button> button;

    // Seconds of the light's full turn.
    static constexpr double kLightTurnSeconds = 6;
    // The opening: the bounce in, then the shaking lid; then the cards.
    static constexpr double kBounceWait = 0.5;
    static constexpr double kShakeWait = 1.0;

    void UpdateCount();
    // Idle closes the chest and stops it; OpeningChest plays the opening and
    // calls `opened` at its end; ShowingCards cuts it short and shows the
    // chest open with a pulse.
    void SetState(OpenChestState state, std::function<void()> opened = {});

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Opening(std::function<void()> opened);
    void ShowClosed(bool closed);
    void StopOpening();

    RoutineId opening_{};
    Tween light_;
};

}  // namespace dv

DV_ENUM_NAMES(dv::ChestType, {"Normal", dv::ChestType::Normal}, {"Rare", dv::ChestType::Rare},
              {"Epic", dv::ChestType::Epic}, {"Legendary", dv::ChestType::Legendary},
              {"Tutorial", dv::ChestType::Tutorial});
