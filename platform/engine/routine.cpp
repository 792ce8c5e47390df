/*
 * Runs coroutines on behalf of components, one Entry per started routine. Start runs a routine up
 * to its first wait; the wait calls SuspendCurrentRoutine, which finds the entry through the
 * thread's current and notes what it waits for. The two frame steps later pick the entries that
 * are ready and hand them to Resume. Stopping sets a flag, and Sweep frees flagged entries once
 * resuming_ is back at zero, so that no coroutine frame is destroyed while it is executing.
 */
#include "platform/engine/routine.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/engine/component.h"
#include "platform/engine/game_clock.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/routine_scheduler.h"

namespace Engine {

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends; the frame loop goes on.
    try {
        // Returning normally from this handler takes the coroutine to its final suspension, so a
        // parent awaiting a failed child continues past its co_await.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Log().error("a routine stopped on an exception: {}", error.what());
    } catch (...) {
        Log().error("a routine stopped on an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// root owns the outermost coroutine, while leaf is the one suspended at a wait. They differ while
// a routine awaits a child, and it is leaf that must be resumed.
struct RoutineScheduler::Entry {
    RoutineHandle handle;
    Ref<Component> owner;
    Routine root;
    std::coroutine_handle<> leaf;
    WakeCondition wake;
    double wakeTime = 0.0;
    std::uint64_t suspendedOnFrame = 0;
    bool stopped = false;
    bool running = false;
};

namespace {

// The routine being resumed (or started), so that its waits know where to record themselves.
struct Current {
    RoutineScheduler::Entry* entry = nullptr;
    const GameClock* clock = nullptr;
};
thread_local Current current;

// Absorbs floating-point rounding, so a wait that falls short of its wake time by a hair does not
// cost another frame.
constexpr double kTimeTolerance = 1e-9;

}  // namespace

namespace Detail {

void SuspendCurrentRoutine(std::coroutine_handle<> leaf, WakeCondition condition) {
    RoutineScheduler::Entry* entry = current.entry;
    if (entry == nullptr) {
        Log().error("a routine waited outside the routine scheduler; it will not resume");
        return;
    }
    const GameClock& clock = *current.clock;
    entry->leaf = leaf;
    entry->suspendedOnFrame = clock.FrameCount();
    const double now =
        condition.kind == WakeCondition::Kind::RealSeconds ? clock.UnscaledTime() : clock.Time();
    // A half-second wait begun at time 2.0 gets 2.5. Waits without a duration store a time too,
    // which IsDue ignores.
    entry->wakeTime = now + condition.seconds;
    entry->wake = std::move(condition);
}

}  // namespace Detail

RoutineScheduler::RoutineScheduler(const GameClock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (routine.Done()) return {};
    auto entry = std::make_unique<Entry>();
    entry->handle = {nextId_++};
    entry->owner = owner;
    entry->leaf = routine.Handle();
    entry->root = std::move(routine);
    Entry& started = *entry;
    // Copied out because Resume may sweep the entry away.
    const RoutineHandle handle = started.handle;
    entries_.push_back(std::move(entry));
    Resume(started);  // a routine that ends before its first wait is gone after this
    return IsRunning(handle) ? handle : RoutineHandle{};
}

void RoutineScheduler::Resume(Entry& entry) {
    // A routine may start another while it runs, so resumes nest and the outer routine's record
    // must come back afterwards.
    Current saved = current;
    current = {&entry, &clock_};
    entry.running = true;
    ++resuming_;
    entry.leaf.resume();
    --resuming_;
    entry.running = false;
    current = saved;
    // A child that ends passes control straight to its parent, so the root's state alone tells
    // whether the whole routine is over.
    if (entry.root.Done()) entry.stopped = true;
    if (resuming_ == 0) Sweep();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& entry : entries_)
        if (entry->handle == handle) entry->stopped = true;
    if (resuming_ == 0) Sweep();
}

void RoutineScheduler::StopOwnedBy(const Component& owner) {
    for (auto& entry : entries_)
        if (entry->owner.Id() == owner.Id()) entry->stopped = true;
    if (resuming_ == 0) Sweep();
}

void RoutineScheduler::StopAll() {
    for (auto& entry : entries_) entry->stopped = true;
    if (resuming_ == 0) Sweep();
}

bool RoutineScheduler::OwnerCanRun(const Entry& entry) const {
    const Component* owner = entry.owner.Get();
    return owner != nullptr && owner->Owner().ActiveInHierarchy();
}

bool RoutineScheduler::IsDue(const Entry& entry) const {
    using Kind = WakeCondition::Kind;
    if (entry.wake.kind == Kind::EndOfFrame) return false;
    // A wait of zero seconds begun on frame 10 is first due on frame 11.
    if (clock_.FrameCount() <= entry.suspendedOnFrame) return false;
    switch (entry.wake.kind) {
        case Kind::GameSeconds:
            return clock_.Time() + kTimeTolerance >= entry.wakeTime;
        case Kind::RealSeconds:
            return clock_.UnscaledTime() + kTimeTolerance >= entry.wakeTime;
        case Kind::Until:
            return entry.wake.until && entry.wake.until();
        case Kind::NextFrame:
        case Kind::EndOfFrame:
            return true;
    }
    return false;
}

void RoutineScheduler::ResumeFrameWaits() {
    // Routines started while this step runs already ran up to their first wait.
    const std::size_t count = entries_.size();
    // Holding the counter up keeps nested calls from sweeping, so indices and entry references
    // stay good through the loop.
    ++resuming_;
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.stopped) continue;
        if (!OwnerCanRun(entry)) {
            // An inactive object ends its routine for good; activating it again does not bring the
            // routine back.
            entry.stopped = true;
            continue;
        }
        if (IsDue(entry)) Resume(entry);
    }
    --resuming_;
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    const std::size_t count = entries_.size();
    ++resuming_;
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        // Unlike IsDue, this makes no frame check: a wait begun earlier in the same frame is due
        // now. A routine that asks for the end of frame again has been passed already and resumes
        // in the next such step.
        if (entry.stopped || entry.wake.kind != WakeCondition::Kind::EndOfFrame) continue;
        if (!OwnerCanRun(entry)) {
            entry.stopped = true;
            continue;
        }
        Resume(entry);
    }
    --resuming_;
    Sweep();
}

void RoutineScheduler::Sweep() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return entry->stopped; });
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const std::unique_ptr<Entry>& entry) {
        return entry->handle == handle && !entry->stopped;
    });
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const std::unique_ptr<Entry>& entry) { return !entry->stopped; }));
}

}  // namespace Engine
