#pragma once

#include "data/DataTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseController.h"

namespace dv {

class CoinController;
class GameObject;
class Image;
class RichTextLabel;

// One day of the daily rewards: its frame (the weekend frame every seventh day, lit on the day to
// collect), the reward's icon and amount, and a check over the days already collected.
class DialogDailyRewardItem : public BaseController {
public:
    static void Describe(PropertyTable<DialogDailyRewardItem>& t);

    Handle<Image> Background;
    Handle<GameObject> BackgroundBlur;
    Handle<CoinController> RewardCoin;
    Handle<RichTextLabel> TextCurrentDay;
    Handle<RichTextLabel> IconReward;
    Handle<GameObject> IconComplete;

    // Day `day` of the cycle (from 0) giving `item`.
    void Init(int day, const DataTables::ItemRow& item);
    void SetState(bool complete, bool active);
    int Day() const { return day_; }
    bool IsBigReward() const;

protected:
    void OnLanguageChanged() override;

private:
    int day_ = 0;
};

}  // namespace dv
