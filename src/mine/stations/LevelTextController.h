#pragma once

#include <optional>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/PointerTarget.h"
#include "engine/Tween.h"
#include "shell/DialogId.h"

namespace dv {

class AttentionFlash;
class GameObject;
class RichTextLabel;
class StationController;

// The level badge beside a station: it reads the station's level, shows up to
// three arrows for how many levels the cash buys, and a tap opens the station's
// upgrade dialog.
class LevelTextController : public Behaviour, public PointerTarget {
public:
    static constexpr int kArrows = 3;
    // The arrows rise this far and sink back, each way in kArrowSeconds, for ever.
    static constexpr float kArrowRise = 0.07f;
    static constexpr double kArrowSeconds = 0.65;

    // When the badge glows to ask for the station's first level-up: never, as long as the station is
    // at level 1, or at level 1 only while the cash buys a level.
    enum class FirstUpgradeFlash { None, AtLevelOne, WhenAffordable };

    // Builds the badge's label and arrows under this object.
    void Init(StationController& station, DialogId dialog, int sortingOrder,
              FirstUpgradeFlash flash = FirstUpgradeFlash::None);

    // Reads the level and the affordable levels again.
    void Refresh();
    void SetLevel(int level);
    // `levels` = the number of levels the player can afford.
    void SetUpgradableByLevel(int levels);
    // Shows the last `count` arrows.
    void SetUpgradableArrow(int count);
    // Arrows on show.
    int ShownArrows() const;
    bool Flashing() const;

    void OnPointerClick(const PointerEvent&) override;

protected:
    void Start() override;
    void OnLanguageChanged() override;

private:
    std::optional<int> level_;  // as last shown
    Handle<StationController> station_;
    Handle<RichTextLabel> label_;
    Handle<GameObject> arrowUpGroup_;
    Handle<AttentionFlash> flash_;
    FirstUpgradeFlash flashRule_ = FirstUpgradeFlash::None;
    DialogId dialog_ = DialogId::DialogUpgradeCorridor;
    Tween arrowBob_;
};

}  // namespace dv
