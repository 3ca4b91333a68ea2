#pragma once

#include "shell/BaseController.h"

namespace dv {

// The web service client. A component of the central game object; its requests come with the coupon dialog.
class APIHelper : public BaseController {};

}  // namespace dv
