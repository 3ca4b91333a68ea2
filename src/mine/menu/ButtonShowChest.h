#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "shell/BaseController.h"

namespace dv {

class Button;
class RichTextLabel;

// The mine scene's chest button: shows how many chests the player holds and,
// while there are any, opens the chest dialog.
class ButtonShowChest : public BaseController {
public:
    static void Describe(PropertyTable<ButtonShowChest>& t);

    Handle<Button> ButtonHighlight;
    Handle<RichTextLabel> CountText;

    void OnChestChange();
    void OnClick();

protected:
    void Start() override;
};

}  // namespace dv
