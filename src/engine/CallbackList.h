#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/Handle.h"

namespace dv {

// A list of change callbacks, each bound to an owner. A callback whose owner
// has been destroyed is never called and is dropped on the next run.
// Runs by index, re-reading the length at every step and copying each
// callback before the call: a callback may append to (or clear) the list it is
// running from without invalidating anything, and what it appends runs in the
// same pass, as a view created by a change expects to hear that change.
template <class... Args>
class CallbackList {
public:
    using Fn = std::function<void(Args...)>;

    void Add(const Object* owner, Fn fn) {
        entries_.push_back({owner ? owner->Slot() : nullptr, owner != nullptr, std::move(fn)});
    }
    // For callbacks that belong to the process itself, with no scene owner.
    void AddUnowned(Fn fn) { entries_.push_back({nullptr, false, std::move(fn)}); }

    void RemoveOwner(const Object* owner) {
        std::erase_if(entries_, [&](const Entry& e) { return e.owner && *e.owner == owner; });
    }
    void Clear() { entries_.clear(); }

    void Invoke(Args... args) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (!Live(entries_[i])) continue;
            Fn fn = entries_[i].fn;
            fn(args...);
        }
        std::erase_if(entries_, [](const Entry& e) { return !Live(e); });
    }

    size_t LiveCount() const {
        size_t n = 0;
        for (const auto& e : entries_) n += Live(e) ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        std::shared_ptr<Object*> owner;
        bool owned;
        Fn fn;
    };
    static bool Live(const Entry& e) { return !e.owned || (e.owner && *e.owner); }

    std::vector<Entry> entries_;
};

}  // namespace dv
