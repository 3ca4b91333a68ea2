/*
 * Keeps pending entries in a binary heap inside a vector, with the earliest at the front.
 */
#include "engine/TimerQueue.h"

#include <algorithm>
#include <limits>

namespace dv {

namespace {

// std::push_heap keeps the largest first; this puts the earliest first.
bool Later(const TimerQueue::Entry& a, const TimerQueue::Entry& b) {
    // A heap alone does not keep equal entries in order, so the rising push number breaks ties.
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}

}  // namespace

void TimerQueue::Push(double due, uint32_t target, uint32_t token) {
    heap_.push_back({due, nextOrder_++, target, token});
    std::push_heap(heap_.begin(), heap_.end(), Later);
}

std::optional<TimerQueue::Entry> TimerQueue::PopDue(double now) {
    if (heap_.empty() || heap_.front().due > now) return std::nullopt;
    // Moves the earliest entry to the back, where it can be removed cheaply.
    std::pop_heap(heap_.begin(), heap_.end(), Later);
    Entry e = heap_.back();
    heap_.pop_back();
    return e;
}

double TimerQueue::NextDue() const {
    return heap_.empty() ? std::numeric_limits<double>::infinity() : heap_.front().due;
}

}  // namespace dv
