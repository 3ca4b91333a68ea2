#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "model/MapArea.h"
#include "shell/BaseController.h"

namespace dv {

class Button;
class GameObject;
class Image;
class RichTextLabel;

// One mine on the world map, drawn in its state so that a glance tells them
// apart: an owned mine in full colour with its name (and the idle cash waiting
// there), the one for sale blurred and washed out under a padlock with its
// price, a hidden one as a dark blurred shape with a question mark. Only the
// picture's opaque pixels take a tap, so neighbours never steal one another's.
class AreaInMap : public BaseController {
public:
    static void Describe(PropertyTable<AreaInMap>& t);

    Handle<Image> Picture;
    Handle<Button> AreaButton;
    Handle<GameObject> ImgLock;
    Handle<GameObject> FocusOutline;
    Handle<RichTextLabel> MineName;
    Handle<RichTextLabel> LabelPrice;
    Handle<RichTextLabel> LabelUnknow;
    Handle<Button> ButtonEnter;

    // A hidden mine is its blurred picture in the dark: a shape, nothing of what it holds.
    static constexpr Color kHiddenTint{0.2f, 0.18f, 0.24f, 1};

    int Id() const { return id_; }
    int ContinentId() const { return id_ / MINES_PER_CONTINENT; }
    int MineId() const { return id_ % MINES_PER_CONTINENT; }
    AreaState State() const { return state_; }
    double MinePrice() const { return price_; }

    void Init(int id);
    // Draws the area for the saved state; `price` is read while it is for sale.
    void Show(AreaState state, bool reachable, double price);
    void SetFocus(bool focused);
    void ShowEnter(bool shown);

protected:
    void Update() override;
    // Its labels are only shown: a frame that is drawn runs the pass.
    double NextFrameNeeded(double /*now*/) override { return kNoFrameNeeded; }
    void OnLanguageChanged() override;

private:
    void WriteLabels();

    int id_ = 0;
    AreaState state_ = AreaState::Undiscovered;
    double price_ = 0;
};

}  // namespace dv
