#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Property.h"
#include "engine/RichTextLabel.h"
#include "shell/BaseController.h"
#include "shell/CoinController.h"

namespace dv {

// A button with a price on it: a caption label and the price's coin display,
// found among its children unless the template names them. The price is white
// while it can be paid and red while it cannot.
class CoinButtonController : public BaseController {
public:
    static void Describe(PropertyTable<CoinButtonController>& t);

    double Cash() const;
    void SetMoney(double cash, bool minify = true);
    void SetBuyAble(bool buyAble);

    RichTextLabel* Label() const { return label_.Get(); }
    CoinController* Coin() const { return coin_.Get(); }

protected:
    void Awake() override;

private:
    Handle<RichTextLabel> label_;
    Handle<CoinController> coin_;
};

}  // namespace dv
