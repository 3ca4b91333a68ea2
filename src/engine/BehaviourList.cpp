/*
 * Blanks entries on removal, so indices hold during a walk, and compacts later.
 */
#include "engine/BehaviourList.h"

#include <algorithm>

#include "engine/Behaviour.h"

namespace dv {

void BehaviourList::Add(Behaviour& behaviour) {
    behaviour.listIndex_[kind_] = items_.size();
    items_.push_back(&behaviour);
}

void BehaviourList::Remove(Behaviour& behaviour) {
    size_t& index = behaviour.listIndex_[kind_];
    if (index == Behaviour::kUnlisted) return;
    items_[index] = nullptr;
    index = Behaviour::kUnlisted;
    gaps_ = true;
}

void BehaviourList::CloseGaps() {
    if (!gaps_) return;
    gaps_ = false;
    std::erase(items_, nullptr);
    // Erasing shifts later entries down: in [A, null, C], C moves from 2 to 1, so its stored place
    // is rewritten.
    for (size_t i = 0; i < items_.size(); ++i) items_[i]->listIndex_[kind_] = i;
}

}  // namespace dv
