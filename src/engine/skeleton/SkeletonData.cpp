/*
 * Finds the parts of a loaded rig by name, with a linear search that takes the first match. Bones
 * and slots are answered as indices, -1 when unknown; skins, animations and attachments as
 * pointers into the rig's own containers, null when unknown, so they last no longer than the rig.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace dv {
namespace {

template <class T>
int IndexByName(const std::vector<T>& list, std::string_view name) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const T& t) { return t.name == name; });
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

const Attachment* InSkin(const Skin& skin, int slot, std::string_view name) {
    if (slot < 0 || slot >= static_cast<int>(skin.slots.size())) return nullptr;
    const auto& named = skin.slots[slot];
    const auto it = named.find(name);
    return it == named.end() ? nullptr : &it->second;
}

}  // namespace

int SkeletonData::FindBone(std::string_view name) const {
    return IndexByName(bones, name);
}
int SkeletonData::FindSlot(std::string_view name) const {
    return IndexByName(slots, name);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    const int i = IndexByName(skins, name);
    return i < 0 ? nullptr : &skins[i];
}

const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    const int i = IndexByName(animations, name);
    return i < 0 ? nullptr : &animations[i];
}

const Attachment* SkeletonData::FindAttachment(const Skin* skin, int slot, std::string_view name) const {
    // An empty name means the slot shows nothing, so no skin is asked.
    if (name.empty()) return nullptr;
    if (skin)
        if (const Attachment* a = InSkin(*skin, slot, name)) return a;
    // A skin needs only the attachments it changes: whatever it lacks comes from the first skin.
    return skins.empty() ? nullptr : InSkin(skins.front(), slot, name);
}

}  // namespace dv
