#pragma once

#include <algorithm>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace dv {

inline float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 Mix(Vector2 a, Vector2 b, float t) {
    return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)};
}
inline Color Mix(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

// The value of a key list at `time`: the first key's value before it, the
// last one's after it, and between two keys the earlier key's curve from its
// value to the next. Keys are sorted by time (the loader sees to it). Values
// without a Mix (attachment names) always step.
template <class V>
const Keyframe<V>* KeyAt(const std::vector<Keyframe<V>>& keys, float time) {
    if (keys.empty()) return nullptr;
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe<V>& k) { return t < k.time; });
    return after == keys.begin() ? &keys.front() : &*(after - 1);
}

template <class V>
V Sample(const std::vector<Keyframe<V>>& keys, float time) {
    const Keyframe<V>* key = KeyAt(keys, time);
    if (key == &keys.back() || key->curve.stepped || time <= key->time) return key->value;
    const Keyframe<V>& next = *(key + 1);
    const float progress = (time - key->time) / (next.time - key->time);
    return Mix(key->value, next.value, Eased(key->curve.ease, progress));
}

}  // namespace dv
