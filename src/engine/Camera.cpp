/*
 * Registers the camera type and centres its view on the object's position, dropping z.
 */
#include "engine/Camera.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace dv {

DV_REGISTER_COMPONENT(Camera);

CameraView Camera::View() const {
    const Vector3 p = GetTransform().Position();
    return {p.x, p.y};
}

}  // namespace dv
