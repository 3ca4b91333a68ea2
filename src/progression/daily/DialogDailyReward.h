#pragma once

#include <vector>

#include "data/DataTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseDialog.h"

namespace dv {

class Button;
class DialogDailyRewardItem;
class GameObject;

// The daily reward: the week of the cycle the player is in, a day view each, the days already
// collected checked, the day to collect lit; the collect button hands out that day's reward once per
// local date. The test button (developer builds with --developer only) moves the last collection a
// day back.
class DialogDailyReward : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogDailyReward>& t);
    static constexpr int kDayViews = 7;

    Handle<GameObject> Days;
    Handle<Button> ButtonCollect;
    Handle<Button> ButtonTest;

    void OnShow() override;
    void UpdateData();
    void OnClickCollect();
    const std::vector<Handle<DialogDailyRewardItem>>& DailyRewardItems() const { return items_; }

protected:
    void Awake() override;
    void Update() override;
    double NextFrameNeeded(double now) override;

private:
    void CreateData();
    void HandOut(const DataTables::ItemRow& reward);

    std::vector<Handle<DialogDailyRewardItem>> items_;
    int firstDay_ = -1;
};

}  // namespace dv
