#pragma once

#include "engine/CameraView.h"
#include "engine/Component.h"

namespace dv {

// The world camera: its object's position is the centre of the view. With
// no camera in any loaded scene the view is centred on the origin. Moving
// the camera is moving its object, so tweens and routines move it too.
class Camera : public Component {
public:
    CameraView View() const;
};

}  // namespace dv
