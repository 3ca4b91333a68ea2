#pragma once

#include <functional>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Languages.h"
#include "services/AdCooldown.h"
#include "shell/BaseController.h"

namespace dv {

class Button;
class GameObject;
class RichTextLabel;

// Turns the button on its object into an advert button: a press shows an advert, and the button's action
// runs only once the advert was watched. It may allow a number of adverts before a rest, with a countdown
// on the label. The owner sets `AdID`, the action and, when it keeps the count in a save, the cooldown
// fields and `OnAdChange`.
class AdButtonController : public BaseController {
public:
    static void Describe(PropertyTable<AdButtonController>& t);

    // Called after every watched advert and when a rest ends: owners copy `cooldown` into their save.
    std::function<void()> OnAdChange;
    // The button's own action, run after a watched advert.
    std::function<void()> OnClickCallback;

    AdCooldown cooldown;
    std::string AdID;
    bool isAdReady = true;

    void OnClickShowAdButton(std::function<void()> callbackVoid);
    void SetButtonEnable(bool enable);
    std::string text() const;
    void setText(std::string value);
    // What the label says while an advert can be watched, written again in the
    // new language when the language changes. Until an owner sets one, the
    // label's own text from its template.
    void SetCaption(std::function<std::string()> caption);
    void SetCaption(TextKey key) {
        SetCaption([key] { return std::string(Text(key)); });
    }
    const std::string& Caption() const { return captionText_; }

protected:
    void Awake() override;
    void Update() override;
    double NextFrameNeeded(double now) override;
    void OnLanguageChanged() override;

private:
    void Rewarded(const std::function<void()>& callbackVoid);

    Handle<Button> button_;
    Handle<RichTextLabel> label_;
    Handle<GameObject> playIcon_;
    Handle<GameObject> noVideoIcon_;
    std::function<std::string()> caption_;
    std::string captionText_;
};

}  // namespace dv
