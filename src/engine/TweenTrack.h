#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Color.h"
#include "engine/Vector.h"

namespace dv {

inline float LerpValue(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 LerpValue(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Vector3 LerpValue(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
inline Color LerpValue(const Color& a, const Color& b, float t) {
    return {LerpValue(a.r, b.r, t), LerpValue(a.g, b.g, t), LerpValue(a.b, b.b, t), LerpValue(a.a, b.a, t)};
}

inline float AddValue(float a, float b) {
    return a + b;
}
inline Vector2 AddValue(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector3 AddValue(Vector3 a, Vector3 b) {
    return a + b;
}
inline Color AddValue(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// What one tween drives. The start value is read when the tween first plays
// (after its delay), not when it is made, so a tween queued behind another
// starts from wherever the first one left the property.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    virtual void Begin() = 0;
    // `eased` is the eased progress, 0 at the start value and 1 at the end value.
    virtual void Apply(float eased) = 0;

    // The end value is then an offset from the start value ("move up by 2").
    void SetRelative(bool relative) { relative_ = relative; }

protected:
    bool relative_ = false;
};

// A property reached through a getter and a setter; the tween's owner keeps
// them safe to call (a tween whose owner is gone is never applied again).
template <class T>
class PropertyTrack final : public TweenTrack {
public:
    PropertyTrack(std::function<T()> get, std::function<void(const T&)> set, T to)
        : get_(std::move(get)), set_(std::move(set)), to_(std::move(to)) {}

    void Begin() override {
        from_ = get_();
        if (relative_) to_ = AddValue(from_, to_);
    }
    void Apply(float eased) override { set_(LerpValue(from_, to_, eased)); }

private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T from_{};
    T to_;
};

}  // namespace dv
