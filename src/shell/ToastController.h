#pragma once

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "shell/BaseController.h"

namespace dv {

class RichTextLabel;

// The message bar for short notices and refusals. It sits on the bar's own
// object: a toast opens the bar out vertically, shows for three seconds and
// hides the bar again; a new toast replaces the one showing at once.
class ToastController : public BaseController {
public:
    static void Describe(PropertyTable<ToastController>& t);

    void StartToast(std::string text);
    bool Showing() const;
    const std::string& Text() const;

    Handle<RichTextLabel> ToastText;
    Tween ToastTween;

private:
    Routine ShowFor();

    double tweenTime_ = 0.5;
    double tweenDuration_ = 4;
    RoutineId routine_;
};

}  // namespace dv
