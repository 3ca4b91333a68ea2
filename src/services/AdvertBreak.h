#pragma once

#include "engine/Handle.h"
#include "engine/PointerTarget.h"
#include "engine/ui/Button.h"
#include "services/AdsBridge.h"

namespace dv {

class GameObject;
class Image;
class RichTextLabel;
class World;

// The desktop's own full-screen advert break: a card about one of the game's features, a countdown of a
// few seconds, then a close button. Closing it answers the advert manager as a phone's finished advert
// does, through the answer queue; the break then goes away.
// It sits on the shade, which catches every press, so nothing under the break can be tapped while it runs.
class AdvertBreak : public Behaviour, public PointerTarget {
public:
    static constexpr double kSeconds = 5;
    // Above every other picture, the game's dialogs and overlays included.
    static constexpr int kSortingOrder = 10000;

    // A break over everything, alive across scene loads until it is closed. `card` picks the feature.
    static AdvertBreak* Open(World& world, AdsAnswerQueuePtr answers, int card);
    // The break's view inside `canvas` (a whole canvas).
    static AdvertBreak* Build(GameObject& canvas, AdsAnswerQueuePtr answers, int card);

    double RemainingSeconds() const;
    bool CanClose() const { return RemainingSeconds() <= 0; }
    // The close button's press: the reward is due.
    void Close();
    Button* CloseButton() const { return close_.Get(); }

protected:
    void Awake() override;
    void Update() override;
    double NextFrameNeeded(double now) override;

private:
    void ShowTime();
    double Now() const;

    AdsAnswerQueuePtr answers_;
    // The wait is counted from the game time it opened, not summed frame by
    // frame, so it reads the same between frames and however the time was stepped.
    double openedAt_ = 0;
    bool closeShown_ = false;
    Handle<RichTextLabel> countdown_;
    Handle<Image> bar_;
    Handle<Button> close_;
    Handle<GameObject> root_;  // what goes when it closes: the break's own canvas, or its view in a sheet
};

}  // namespace dv
