#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "mine/BoostFactor.h"
#include "shell/BaseController.h"

namespace dv {

class Button;
class GameObject;
class RichTextLabel;
class World;

// The mine screen's boost panel: while any boost runs it shows the total factor and how long until the
// first boost ends, for deliveries and for idle income alike. It also keeps the boost button's caption
// (the advert boost's remaining time) and lets a tap on the top menu, or on the panel, open the overview.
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
    // The panel as a button of its own: the overview, one tap away from the factor.
    Handle<Button> ButtonOverview;

    // Shows the overview when a boost runs; otherwise the tap does nothing.
    void OpenOverview();
    // The panel and the boost button's caption for these boosts.
    void ShowBoosts(const BoostFactors& boosts);

protected:
    void Start() override;
    void Update() override;

private:
    // The top menu's boost button, found once it exists (it shows after the second shaft).
    RichTextLabel* BoostButtonCaption();

    Handle<RichTextLabel> boostCaption_;
};

}  // namespace dv
