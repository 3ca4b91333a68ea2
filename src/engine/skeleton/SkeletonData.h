#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Affine2.h"
#include "engine/Color.h"
#include "engine/Easing.h"
#include "engine/Vector.h"

namespace dv {

// A rig as loaded from "Skeletons/<Name>.json" (docs/skeleton.md): shared,
// read-only, by every skeleton that plays it. Lengths are rig pixels (one
// texture pixel of a part at scale 1), y up, angles in degrees counter-clockwise.

struct BoneData {
    std::string name;
    int parent = -1;  // always an earlier bone: the list is parent-first
    Vector2 position;
    float rotation = 0;
    Vector2 scale{1, 1};
};

// A picture a slot can show, placed relative to the slot's bone.
struct Attachment {
    std::string name;
    std::string sprite;         // resource path of the picture
    Affine2 local;              // offset, rotation, scale within the bone
    Vector2 pivot{0.5f, 0.5f};  // 0..1 from the picture's bottom-left corner
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color;
    std::string attachment;  // set-up attachment name; empty shows nothing
};

// Attachments by slot, then by name.
struct Skin {
    std::string name;
    std::vector<std::map<std::string, Attachment, std::less<>>> slots;
};

// How a key eases towards the next one.
struct KeyCurve {
    bool stepped = false;  // hold the value until the next key
    Ease ease = Ease::Linear;
};

template <class V>
struct Keyframe {
    float time = 0;
    V value{};
    KeyCurve curve;
};

// Relative to the set-up pose: translate adds, rotate adds degrees, scale multiplies.
struct BoneTimeline {
    int bone = 0;
    std::vector<Keyframe<Vector2>> translate;
    std::vector<Keyframe<float>> rotate;
    std::vector<Keyframe<Vector2>> scale;
};

// Attachment keys always step; an empty name hides the slot. Colour keys replace the slot's colour.
struct SlotTimeline {
    int slot = 0;
    std::vector<Keyframe<std::string>> attachment;
    std::vector<Keyframe<Color>> color;
};

struct EventKey {
    float time = 0;
    std::string name;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events;  // by time
    // The keyed bones and all their descendants, parent-first: the only bones
    // whose world transform can change while this animation plays.
    std::vector<int> moved;
};

struct SkeletonData {
    std::string file;  // where it was loaded from, for messages
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in draw order, back to front
    std::vector<Skin> skins;      // "default" first
    std::vector<AnimationData> animations;

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const AnimationData* FindAnimation(std::string_view name) const;
    // The slot's attachment of that name in the skin, else in the default skin.
    const Attachment* FindAttachment(const Skin* skin, int slot, std::string_view name) const;
};

}  // namespace dv
