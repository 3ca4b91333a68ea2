#pragma once

#include "engine/Affine2.h"
#include "engine/Vector.h"

namespace dv {

class GameObject;

// Where an object sits: local position (z orders drawing only), rotation about
// z in degrees and per-axis scale, all relative to the parent. World values are
// derived through the parent chain on every read, so moving a parent moves its
// children with nothing to keep in step.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return owner_; }

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vector2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector2 s) { localScale_ = s; }
    void SetLocalScale(float uniform) { localScale_ = {uniform, uniform}; }

    // World space. Rotation and scale add and multiply along the chain, which
    // is exact for the uniform scales and flips the game uses.
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vector2 LossyScale() const;

    Affine2 LocalMatrix() const;
    Affine2 LocalToWorld() const;
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return LocalToWorld().Inverse().Apply(world); }

private:
    const Transform* ParentTransform() const;

    GameObject& owner_;
    Vector3 localPosition_;
    float localRotation_ = 0.f;
    Vector2 localScale_{1.f, 1.f};
    // The sine and cosine of the last rotation the local matrix was made for.
    mutable float turnDegrees_ = 0.f;
    mutable Affine2::Turn turn_;
};

}  // namespace dv
