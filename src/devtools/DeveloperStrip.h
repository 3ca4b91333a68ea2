#pragma once

#include <string>

#include "devtools/AdvertRecording.h"
#include "engine/Handle.h"
#include "engine/RichTextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "shell/BaseController.h"

namespace dv {

class GameObject;
class MineController;

// The developer's column at the left of the mine, under the top menu: a cash
// field, a super-cash field and, for advert recording, the level button (with
// the mine dressed for the camera: AdvertDressing).
// An amount is added through the same path the warehouse's deliveries and
// the level-up rewards take, so the saved game stays as the game would write
// it; an amount that does not parse stays in its field, marked, and changes
// nothing.
class DeveloperStrip : public BaseController {
public:
    // Canvas height of the column's top row: just below the top menu's bar.
    static constexpr float kTop = 1680.f;

    // Builds the column under `menu` for `mine`, as the game's switches ask.
    static DeveloperStrip& AddTo(GameObject& menu, MineController& mine);

    InputField* CashField() const { return cash_.Get(); }
    InputField* SuperCashField() const { return superCash_.Get(); }
    // Null unless advert recording was asked for.
    Button* AdvertButton() const { return advert_.Get(); }
    int AdvertLevel() const { return recording_.Level(); }
    // Whether the field shows its last amount as refused.
    static bool ShowsRefused(const InputField& field);

private:
    enum class Currency { Cash, SuperCash };
    InputField& AddField(GameObject& strip, const char* name, const char* hint, float y, Currency currency);
    void Submit(InputField& field, Currency currency, const std::string& text);
    void PressAdvert();

    Handle<MineController> mine_;
    Handle<InputField> cash_;
    Handle<InputField> superCash_;
    Handle<Button> advert_;
    Handle<RichTextLabel> advertLabel_;
    AdvertRecording recording_;
};

}  // namespace dv
