#pragma once

#include <functional>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "shell/BaseController.h"

namespace dv {

class Button;
class GameObject;
class Image;
class RichTextLabel;
class SkillTree;

// The laboratory's detail panel: the selected node's icon, level and text, and the button that buys
// its next level. It slides up from below the screen when a node is tapped and back down when the
// tree is.
class SkillPointDetail : public BaseController {
public:
    static void Describe(PropertyTable<SkillPointDetail>& t);
    static constexpr double kSlideSeconds = 0.3;

    Handle<Image> Icon;
    Handle<Image> Badge;
    Handle<RichTextLabel> Level;
    Handle<RichTextLabel> Description;
    Handle<Button> ButtonUpgrade;
    Handle<RichTextLabel> ButtonCaption;

    // Shows node `id`: the button only while the node can take another level (and the laboratory is
    // open); its caption red when the path's points do not reach.
    void SetData(const SkillTree& tree, int id, bool laboratoryUnlocked);
    void SlideIn();
    void SlideOut();
    bool IsOpen() const;

protected:
    void Awake() override;

private:
    void MoveTo(float y, bool hideAtEnd);

    float height_ = 0;
    float restY_ = 0;
    Tween slide_;
};

}  // namespace dv
