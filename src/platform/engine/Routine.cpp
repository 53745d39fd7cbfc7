/*
 * Each overload records in the promise what a co_await waits for and the frame it began in, then
 * suspends the routine for its scheduler to resume.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Time.h"

namespace vs {

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::Seconds;
    // A deadline, not a countdown: waiting 0.5 at time 10 stores 10.5.
    until = Time::time() + static_cast<double>(w.seconds);
    frame = Time::frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    frame = Time::frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    wait = WaitKind::EndOfFrame;
    frame = Time::frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    predicate = std::move(w.predicate);
    frame = Time::frameCount();
    return {};
}

}  // namespace vs
