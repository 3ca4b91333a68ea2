#include "engine/Routine.h"

#include <exception>

#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace dv {

// Failures are local: the routine ends, the game goes on, the log says why.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::Error("a routine stopped on an exception: {}", e.what());
    } catch (...) {
        log::Error("a routine stopped on an exception");
    }
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->WaitFor(h.promise().id, seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->WaitFor(h.promise().id, 0);
}

void WaitForWake::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->Park(h.promise().id, park);
}

}  // namespace dv
