#pragma once

#include <vector>

#include "data/ManagerArea.h"
#include "data/ManagerEffect.h"
#include "data/OrderedMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "model/ManagerRoster.h"
#include "shell/BaseDialog.h"
#include "shell/StationDialog.h"

namespace dv {

class Button;
class CoinController;
class DialogManagerItem;
class RichTextLabel;
class ScrollRect;

// The manager dialog of one station kind: lists the current mine's hired
// managers of that kind, hires the next one, puts one on the station and
// sells the others. The registry keeps one per kind; the shaft instance serves
// the shaft whose slot was tapped (`CurrentCorridorTier`) and hides the
// managers that run other shafts.
//
// Object names the game's scripts tap: "ButtonHireManager"; in every list
// item "ButtonAssign", "ButtonSell" and "ButtonSkill"; the filter buttons
// "ButtonFilter0" to "ButtonFilter3".
class DialogManager : public BaseDialog, public IStationDialog {
public:
    static void Describe(PropertyTable<DialogManager>& t);

    // The filter panel is shown once the dialog lists more managers than this.
    static constexpr int kFilterFrom = 8;
    // The height of the chosen filter button against the others.
    static constexpr float kChosenFilterScale = 1.2f;

    Handle<RichTextLabel> TitleText;
    Handle<Button> ButtonHireManager;
    Handle<CoinController> TextCash;
    Handle<GameObject> AssignManager;
    Handle<RichTextLabel> AssignEmpty;
    Handle<dv::ScrollRect> ScrollRect;
    Handle<GameObject> ScrollViewContent;
    Handle<GameObject> FilterPanel;
    std::vector<Handle<Button>> ButtonFilter;

    void SetManagerArea(ManagerArea area) override { managerArea_ = area; }
    ManagerArea GetManagerArea() const { return managerArea_; }
    int CurrentCorridorTier() const { return currentCorridorTier_; }

    // Shows the dialog for the station: the shaft of `tier` for Corridor.
    void Show(int tier);
    void OnShow() override;
    void OnHide() override;
    // Drops every list item; the next opening builds them afresh.
    void ResetData() override;

    // The hire button: pays the next price and hires.
    void ClickHireManager();
    // The assign button of a manager: puts it on the station, or takes it off when it runs the station.
    void OnAssignManager(int buyOrder);
    // The sell button of a manager: asks in the sale dialog.
    void OnClickSellManager(int buyOrder);
    void SetFilter(ManagerEffect effect);

    // The rules over the current mine's record.
    ManagerRoster Roster() const;
    double CalculateManagerCost() const;
    const OrderedMap<int, Handle<DialogManagerItem>>& DialogManagerItems() const { return items_; }
    DialogManagerItem* CurrentAssignManagerItem() const;
    ManagerEffect CurrentFilter() const { return currentFilter_; }
    bool FilterShown() const;
    // Managers the dialog lists for this station: all but those running other shafts.
    int ActiveManager() const;

protected:
    void Awake() override;

private:
    int StationTier() const { return managerArea_ == ManagerArea::Corridor ? currentCorridorTier_ : 0; }
    void LoadSaveManager();
    void HireManager();
    DialogManagerItem* CreateManagerItem(int buyOrder, bool animate);
    void DestroyItem(int buyOrder);
    void CheckAssignManagerView();
    void SetAssignManagerView(DialogManagerItem* item);
    void ToggleFilterPanel();
    void CheckHideManagerFilter();
    void InitFilterPanel();
    void RefreshPrice();
    // Sells for the mine the sale was asked in; false when that manager can no longer go.
    bool OnSellManager(int mineOrder, int buyOrder);
    // The station, the model and the slot take the record's assignment.
    void UpdateBaseManagerController();

    ManagerArea managerArea_ = ManagerArea::None;
    int currentCorridorTier_ = 1;
    // The mine the items were made for.
    int itemsMineOrder_ = -1;
    OrderedMap<int, Handle<DialogManagerItem>> items_;
    Handle<DialogManagerItem> currentAssign_;
    ManagerEffect currentFilter_ = ManagerEffect::CorridorWorkerGainMultiplier;
    float originalButtonFilterHeight_ = 0;
    float scrollViewHeight_ = 0;
    float filterPanelHeight_ = 0;
};

}  // namespace dv
