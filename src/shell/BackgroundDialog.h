#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"

namespace dv {

class Button;
class GameObject;
class Image;

// The animated background part of a dialog: the full-screen shade, the framed
// group that grows in, its picture and the close button.
class BackgroundDialog : public Behaviour {
public:
    static void Describe(PropertyTable<BackgroundDialog>& t);

    Handle<Button> BackgroundBlur;
    Handle<GameObject> BackgroundGroup;
    Handle<Image> Background;
    Handle<Button> ButtonClose;

    // The dialogs hand their titles in here; the frame shows none of them (the
    // templates carry their own title plates).
    void SetTitle(std::string_view /*text*/, bool /*isType1*/ = false) {}
};

// Marks the content part of a dialog, the part that grows in with the frame.
class ContentDialog : public Behaviour {};

}  // namespace dv
