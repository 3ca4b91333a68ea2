/*
 * Derives world values by walking up the parents on each call and turns world values back into
 * local ones when they are set. Only local values are stored, so a world position or rotation that
 * was set holds just until a parent changes. Depth z stays outside the matrices and simply adds up
 * along the chain.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace dv {

const Transform* Transform::ParentTransform() const {
    const GameObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Affine2 Transform::LocalMatrix() const {
    // Read by every hit test and drawn frame, far more often than a turn changes.
    if (localRotation_ != turnDegrees_) {
        turn_ = Affine2::Turn::Of(localRotation_);
        turnDegrees_ = localRotation_;
    }
    return Affine2::FromTRS(localPosition_.XY(), turn_, localScale_);
}

Affine2 Transform::LocalToWorld() const {
    const Transform* parent = ParentTransform();
    // The parent's matrix stands on the left: a point passes through this object's matrix first,
    // then its parent's.
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    if (!parent) return localPosition_;
    const Vector2 xy = parent->TransformPoint(localPosition_.XY());
    return {xy.x, xy.y, parent->Position().z + localPosition_.z};
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = ParentTransform();
    if (!parent) {
        localPosition_ = world;
        return;
    }
    const Vector2 xy = parent->InverseTransformPoint(world.XY());
    localPosition_ = {xy.x, xy.y, world.z - parent->Position().z};
}

float Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* parent = ParentTransform();
    // Under a parent turned by 30, a world rotation of 90 is stored as 60.
    localRotation_ = parent ? worldDegrees - parent->Rotation() : worldDegrees;
}

Vector2 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    if (!parent) return localScale_;
    const Vector2 p = parent->LossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y};
}

}  // namespace dv
