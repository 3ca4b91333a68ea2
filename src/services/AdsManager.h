#pragma once

#include "shell/BaseController.h"

namespace dv {

// The bridge to the phone's advert and consent SDK, a component of the
// central game object. The desktop has no such SDK; the bridge comes later,
// and until then the consent calls reach nothing.
class AdsManager : public BaseController {
public:
    // Asks the phone for the permissions the advert SDK needs.
    void requestPermission() {}
    // Tells the phone the player agreed to the privacy policy and user agreement.
    void SendUserAgree() {}
};

}  // namespace dv
