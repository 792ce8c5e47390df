#pragma once
// Routines: functions that wait across frames, written as C++ coroutines.
//
//   Engine::Routine Blink(...) { co_await Engine::WaitSeconds{0.5}; ...; co_await Other(); }
//   StartRoutine(Blink(...));
//
// Timing rule: a wait suspended on frame F at game time t resumes in the routine step of the
// first frame after F whose game time has reached t + seconds (so a 0.5 s wait begun before
// frame 1 resumes on frame 30 at the fixed step of 1/60 s). With the clock's speed at 0 a game
// time wait never ends; WaitRealSeconds counts unscaled time instead. NextFrame resumes in the
// next frame's routine step, EndOfFrame after this frame's LateUpdate. Awaiting another Routine
// runs it to its end first.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ResumeParent {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(
                    std::coroutine_handle<promise_type> self) noexcept {
                    auto parent = self.promise().continuation;
                    return parent ? parent : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ResumeParent{};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    [[nodiscard]] bool Done() const { return !handle_ || handle_.done(); }
    [[nodiscard]] std::coroutine_handle<> Handle() const { return handle_; }

    // co_await on a routine runs it as a child of the awaiting one.
    bool await_ready() const { return Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) {
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const {}

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

struct RoutineHandle {
    std::uint64_t id = 0;
    [[nodiscard]] bool IsNone() const { return id == 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// What a suspended routine waits for.
struct WakeCondition {
    enum class Kind { GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> until;
};

namespace Detail {
void SuspendCurrentRoutine(std::coroutine_handle<> leaf, WakeCondition condition);
}

template <WakeCondition::Kind K>
struct TimedWait {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> leaf) const {
        Detail::SuspendCurrentRoutine(leaf, {K, seconds, {}});
    }
    void await_resume() const noexcept {}
};

using WaitSeconds = TimedWait<WakeCondition::Kind::GameSeconds>;
using WaitRealSeconds = TimedWait<WakeCondition::Kind::RealSeconds>;
using NextFrame = TimedWait<WakeCondition::Kind::NextFrame>;
using EndOfFrame = TimedWait<WakeCondition::Kind::EndOfFrame>;

// Resumes on the first frame (after this one) on which the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<> leaf) const {
        Detail::SuspendCurrentRoutine(leaf, {WakeCondition::Kind::Until, 0.0, predicate});
    }
    void await_resume() const noexcept {}
};

}  // namespace Engine
