#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "mine/boosts/BoostFactor.h"
#include "shell/BaseController.h"

namespace dv {

class Button;
class GameObject;
class RichTextLabel;
class World;

// The mine screen's boost panel, two rows on the top bar beside the cash and the idle income: while any
// boost runs they show the total factor and how long until the first boost ends. A tap on the panel or
// anywhere on the bar opens the overview while a boost runs; the panel also keeps the boost button's
// caption (the advert boost's time left).
class MineBoostController : public BaseController {
public:
    static void Describe(PropertyTable<MineBoostController>& t);

    // Builds the panel from its template on the mine scene's canvas; null without a canvas.
    static MineBoostController* Create(World& world);

    Handle<GameObject> BoostPanel;
    Handle<RichTextLabel> IdleMultipleText;
    Handle<RichTextLabel> CashMultipleText;
    Handle<RichTextLabel> IdleDurationText;
    Handle<RichTextLabel> CashDurationText;
    // The panel's tap area, over both rows: the overview, one tap away from the factor.
    Handle<Button> ButtonOverview;

    // Shows the overview when a boost runs; otherwise the tap does nothing.
    void OpenOverview();
    // The panel and the boost button's caption for these boosts.
    void ShowBoosts(const BoostFactors& boosts);

protected:
    void Start() override;
    void Update() override;
    // The factors change only where a boost starts or ends, and those steps are frames of their own.
    double NextFrameNeeded(double now) override;

private:
    // The top menu's boost button, found once it exists (it shows after the second shaft).
    RichTextLabel* BoostButtonCaption();

    Handle<RichTextLabel> boostCaption_;
};

}  // namespace dv
