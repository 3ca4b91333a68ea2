#pragma once

#include <vector>

#include "data/ManagerArea.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Vector.h"
#include "mine/upgrades/UpgradeState.h"
#include "model/UpgradeFactor.h"
#include "shell/BaseDialog.h"
#include "shell/StationDialog.h"

namespace dv {

class Button;
class CoinController;
class DialogUpgradeItem;
class Image;
class RichTextLabel;
class WorkerCard;

// Buys levels for one station: a shaft, the elevator or the warehouse. The
// registry keeps one per station kind; `Show` tells it which station it
// serves this time (the shaft instance serves every shaft in turn). It shows
// the rates with what the chosen amount adds, the price, and the progress to
// the next big upgrade with its super cash.
class DialogUpgrade : public BaseDialog, public IStationDialog {
public:
    static void Describe(PropertyTable<DialogUpgrade>& t);

    // Pixels the highlight moves per amount button.
    static constexpr float kChooseStep = 83.f;

    Handle<RichTextLabel> TitleText;
    Handle<GameObject> SuperCoinText;
    Handle<RichTextLabel> TextSuperCoin;
    Handle<RichTextLabel> TextNextBoost;
    Handle<GameObject> ImageChoose;
    std::vector<Handle<Button>> UpgradeButton;
    Handle<GameObject> ParamContent;
    Handle<Image> LevelUpFillBar;
    Handle<Button> ButtonLevelUp;
    Handle<RichTextLabel> ButtonLevelUpText;
    Handle<CoinController> UpgradeCostText;
    Handle<RichTextLabel> LevelUpText;
    // The station kind's active worker card, which opens the workshop; the
    // station's plain worker while the workshop is still locked.
    Handle<dv::WorkerCard> WorkerCard;
    Handle<Image> WorkerIcon;

    void SetManagerArea(ManagerArea area) override { managerArea_ = area; }
    ManagerArea GetManagerArea() const { return managerArea_; }

    // `station` is a behaviour implementing IUpgradeStation of this dialog's kind.
    void Show(Behaviour& station);
    void OnShow() override;

    UpgradeFactor GetUpgradeFactor() const { return upgradeFactor_; }
    void ChooseFactor(UpgradeFactor factor);
    void OnClickLevelUp();
    void UpdateData();
    void OnWorkshopChangeCallback();

    // What the dialog shows now; an empty state without a station.
    UpgradeState CurrentState() const;
    const std::vector<Handle<DialogUpgradeItem>>& Items() const { return items_; }

protected:
    void Awake() override;
    void Update() override;
    // The cash, the level and the factor refresh it through their own calls;
    // the pass each frame only keeps boosted figures current for the eye, and
    // every drawn frame is stepped: a run no one watches owes it no frame.
    double NextFrameNeeded(double /*now*/) override { return kNoFrameNeeded; }
    void OnLanguageChanged() override;

private:
    IUpgradeStation* Station() const;
    void BuildRows(const UpgradeState& state);
    void UpdateCashGroup(const UpgradeState& state);
    void UpdateParam(const UpgradeState& state);
    void OnCashChangeCallback(const UpgradeState& state);

    ManagerArea managerArea_ = ManagerArea::None;
    UpgradeFactor upgradeFactor_ = UpgradeFactor::X1;
    Handle<Behaviour> station_;
    std::vector<Handle<DialogUpgradeItem>> items_;
    Vector2 chooseInitPosition_;
    bool choosePositionTaken_ = false;
};

}  // namespace dv
