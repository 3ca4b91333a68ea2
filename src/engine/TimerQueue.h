#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace dv {

// Moments at which something wants attention, earliest first (ties in the
// order they were pushed). A frame with nothing due costs one comparison, so
// thousands of waiting routines and tweens cost nothing until their moment.
// Entries are never removed: whoever pushed one bumps its own token to cancel
// it, and the stale entry is skipped when it comes up.
class TimerQueue {
public:
    struct Entry {
        double due;
        uint64_t order;
        uint32_t target;  // whose entry it is, in the pusher's own numbering
        uint32_t token;   // the pusher's token at the time of the push
    };

    void Push(double due, uint32_t target, uint32_t token);
    // The earliest entry due at or before `now`, taken off the queue.
    std::optional<Entry> PopDue(double now);
    // When the earliest entry falls due (perhaps a cancelled one); infinity when empty.
    double NextDue() const;
    bool Empty() const { return heap_.empty(); }
    size_t Size() const { return heap_.size(); }

private:
    std::vector<Entry> heap_;
    uint64_t nextOrder_ = 0;
};

}  // namespace dv
