#pragma once

#include <optional>

#include "engine/Handle.h"
#include "engine/PointerTarget.h"
#include "shell/BaseController.h"

namespace dv {

class GameObject;
class MineController;
class RichTextLabel;

// The super-cash buy button of an unbought shaft. It shows only while the
// mine earns idle income; its price grows with how long the continent's idle
// income would take to pay the cash price. A tap asks for confirmation (or
// offers more super cash) before paying.
class ShaftSuperCashButton : public BaseController, public PointerTarget {
public:
    static constexpr double kMinPrice = 10;
    // From this price on the button is not offered.
    static constexpr double kMaxPrice = 10000;

    // The super-cash price of a shaft priced `cashPrice` on a continent whose
    // mines earn `continentIdlePerSecond`; none when it is not offered.
    static std::optional<double> Price(double cashPrice, double continentIdlePerSecond);

    // Builds the button beside the cash one in the shaft's unbought view.
    static ShaftSuperCashButton& AddTo(GameObject& initGroup, GameObject& cashButton, MineController& mine,
                                       int tier, int order);

    // `price` shows the amount; `cashButton` moves aside while this one shows.
    void Init(MineController& mine, int tier, RichTextLabel& price, GameObject& cashButton);
    // Shows or hides the button and reprices it: after idle income and super cash changes.
    void CheckButtonSuperCash();
    std::optional<double> CurrentPrice() const { return price_; }

    void OnPointerClick(const PointerEvent&) override;

protected:
    void Start() override;

private:
    Handle<MineController> mine_;
    Handle<RichTextLabel> label_;
    Handle<GameObject> cashButton_;
    int tier_ = 0;
    float cashButtonX_ = 0;
    std::optional<double> price_;
};

}  // namespace dv
