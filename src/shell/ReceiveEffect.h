#pragma once

#include <functional>
#include <string>

#include "data/CoinType.h"
#include "data/TableRows.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Property.h"
#include "engine/RichTextLabel.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/BaseController.h"
#include "shell/CashFlyEffect.h"
#include "shell/CoinController.h"

namespace dv {

// The reward pop-up: a title, the reward's icon under a slowly turning light
// and its amount. It ignores taps for its first 0.3 s, closes on a tap after
// that or by itself 2.3 s after it appeared, shrinks away, and then runs its
// close action (which is how a bundle of rewards shows one pop-up after
// another). Made through BaseController::CreateReceiveEffect.
class ReceiveEffect : public BaseController {
public:
    static void Describe(PropertyTable<ReceiveEffect>& t);

    static constexpr double kTapGuardSeconds = 0.3;
    static constexpr double kShowSeconds = 2.0;
    static constexpr double kShrinkSeconds = 0.2;

    // The currency amounts of cash rewards are shown and flown in.
    CoinType coinType = CoinType::Cash;

    void Show(const std::string& title, const ItemsEntity::Param& itemParam, std::function<void()> callback);
    // A picture and a text, for rewards that are no item; no close action.
    void Show(const std::string& title, const std::string& image, const std::string& valueText, float scale);

    void OnClickClose();
    void Hide();

    bool StartingEffect() const { return startingEffect_; }
    bool IsHiding() const { return isHiding_; }
    RichTextLabel* Title() const { return textTitle_.Get(); }
    CoinController* Value() const { return value_.Get(); }
    Image* Icon() const { return imageIcon_.Get(); }
    RichTextLabel* CashIcon() const { return textCashIcon_.Get(); }
    CashFlyEffect* Flight() const { return cashFly_.Get(); }

protected:
    void Awake() override;

private:
    void Begin(const std::string& title);
    void GrowIcon(float scale);
    void FlyFromIcon(CoinType type, ItemType item);
    Routine CloseLater();

    Handle<Button> bkgImage_;
    Handle<GameObject> group_;
    Handle<GameObject> labelGroup_;
    Handle<GameObject> groupAll_;
    Handle<GameObject> light_;
    Handle<Image> imageIcon_;
    Handle<RichTextLabel> textTitle_;
    Handle<RichTextLabel> textCashIcon_;
    Handle<CoinController> value_;

    bool startingEffect_ = false;
    bool isHiding_ = false;
    std::function<void()> completeCallback_;
    Handle<CashFlyEffect> cashFly_;
    RoutineId routine_;
};

}  // namespace dv
