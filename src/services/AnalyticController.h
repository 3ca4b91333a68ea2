#pragma once

#include <string_view>

#include "shell/BaseController.h"

namespace dv {

// Where the game reports what players do, by event name with at most one
// parameter. The game collects nothing: every report goes nowhere, so no
// data leaves the device.
class AnalyticController : public BaseController {
public:
    void LogEvent(std::string_view /*eventName*/) {}
    void LogEvent(std::string_view /*eventName*/, std::string_view /*paramName*/, int /*value*/) {}
    void LogEvent(std::string_view /*eventName*/, std::string_view /*paramName*/, double /*value*/) {}
    void LogEvent(std::string_view /*eventName*/, std::string_view /*paramName*/,
                  std::string_view /*value*/) {}
    void FBLogEvent(std::string_view /*eventName*/, std::string_view /*paramName*/,
                    std::string_view /*value*/) {}
};

}  // namespace dv
