#pragma once

#include "engine/Handle.h"
#include "shell/BaseController.h"

namespace dv {

class Button;

// When the investor comes: his button shows every 10,800 frames of play, whether or not his last offer
// was taken, with the alert sound; a tap hides it and opens his offer. The behaviour goes on an object
// that stays active (the top menu, say), not on the button, so it keeps counting while the button is
// hidden. The button starts hidden.
class InvesterButton : public BaseController {
public:
    static constexpr int kFramesBetweenVisits = 10800;

    void Init(Button& button);
    int countTimes = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowButton(bool shown);

    Handle<Button> button_;
};

}  // namespace dv
