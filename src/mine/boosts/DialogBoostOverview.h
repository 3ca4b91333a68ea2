#pragma once

#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "mine/boosts/BoostController.h"
#include "shell/BaseDialog.h"

namespace dv {

class RichTextLabel;

// The three columns of the overview: the operator, the boost, its remaining time.
struct BoostOverviewColumns {
    std::string left;
    std::string middle;
    std::string right;
};

// What runs now, line by line: the item boosts (smallest multiple first), the permanent doubling and the
// advert boost, then the total when more than one runs. Empty when nothing runs.
BoostOverviewColumns BuildBoostOverview(const std::vector<BoostController::ItemRemain>& items,
                                        const BoostFactors& factors);

// Lists every running boost with its time and, when several run, how they combine.
class DialogBoostOverview : public BaseDialog {
public:
    static void Describe(PropertyTable<DialogBoostOverview>& t);

    Handle<RichTextLabel> TitleText;
    Handle<RichTextLabel> LeftText;
    Handle<RichTextLabel> MiddleText;
    Handle<RichTextLabel> RightText;

    void OnShow() override;
    void ShowColumns(BoostOverviewColumns columns);

protected:
    void Awake() override;
    void Update() override;
    // The columns are only shown: a frame that is drawn runs the pass, a run
    // no one watches owes it none.
    double NextFrameNeeded(double /*now*/) override { return kNoFrameNeeded; }
};

}  // namespace dv
