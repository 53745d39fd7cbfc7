#pragma once
// Routines: C++20 coroutines that a Behaviour runs over several frames.
//
//   Routine Blink() {
//       while (true) {
//           m_Label->SetActive(!m_Label->activeSelf());
//           co_await WaitForSeconds(0.5f);
//       }
//   }
//   ... StartRoutine(Blink());
//
// Write routines as member functions (never as capturing lambdas: the lambda
// object would die before the routine). A routine ends with its owner: when the
// owner is destroyed or its object becomes inactive, the routine is dropped at
// its current wait and never resumed.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace vs {

/// Waits this many seconds of game time (scaled).
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
/// Waits until the next frame's resumption step.
struct NextFrame {};
/// Waits until the end of this frame, after drawing.
struct EndOfFrame {};
/// Waits until the predicate is true (checked once per frame).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

class Routine {
public:
    enum class WaitKind { None, Seconds, Frame, EndOfFrame, Until };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0.0;            // game time for Seconds
        std::uint64_t frame = 0;       // the frame the wait began in
        std::function<bool()> predicate;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // The game never reports failures through exceptions.
        void unhandled_exception() noexcept { std::terminate(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(WaitUntil w);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    Routine(Routine&& o) noexcept : m_Handle(std::exchange(o.m_Handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_Handle = std::exchange(o.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Gives up ownership of the coroutine frame (to the scheduler).
    [[nodiscard]] Handle Release() { return std::exchange(m_Handle, {}); }

private:
    void Reset() {
        if (m_Handle) {
            m_Handle.destroy();
            m_Handle = {};
        }
    }
    Handle m_Handle;
};

/// Identifies a started routine for StopRoutine(); 0 is "none".
struct RoutineId {
    std::uint64_t value = 0;
    [[nodiscard]] explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

}  // namespace vs
