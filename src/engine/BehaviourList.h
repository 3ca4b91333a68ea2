#pragma once

#include <cstddef>
#include <vector>

namespace dv {

class Behaviour;

// Awoken behaviours in the order they first awoke: one of the lists the
// world's frame walks. Plain pointers, for a frame walks every entry: one going
// away blanks its own (Remove), and the frame's end closes the gaps.
class BehaviourList {
public:
    // Which list, and so which of a behaviour's list places it keeps.
    enum Kind : size_t { All, Updating, LateUpdating };

    explicit BehaviourList(Kind kind) : kind_(kind) {}

    size_t Size() const { return items_.size(); }
    // Null where one went away since the gaps were last closed.
    Behaviour* operator[](size_t index) const { return items_[index]; }

    void Add(Behaviour& behaviour);
    // Nothing happens for one not listed here.
    void Remove(Behaviour& behaviour);
    void CloseGaps();

private:
    Kind kind_;
    std::vector<Behaviour*> items_;
    bool gaps_ = false;
};

}  // namespace dv
