#pragma once

#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"

namespace dv {

class Button;
class Image;
class RichTextLabel;

// One row of the settings dialog: what it is called and the one button that acts.
class DialogSettingItem : public Behaviour {
public:
    static void Describe(PropertyTable<DialogSettingItem>& t);

    Handle<RichTextLabel> TextContent;
    Handle<Button> ButtonMain;
    // The button's picture and caption, for the rows that show a state.
    Handle<Image> ButtonImage;
    Handle<RichTextLabel> ButtonText;
};

}  // namespace dv
