#pragma once
// Keeps the running routines of a world and resumes them at their frame steps.
#include <memory>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace Engine {

class Component;
class GameClock;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const GameClock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopOwnedBy(const Component& owner);
    void StopAll();

    // The routine step of a frame (timed waits, next frame, until) and the end-of-frame step.
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();

    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    [[nodiscard]] std::size_t Count() const;

    struct Entry;

private:
    void Resume(Entry& entry);
    [[nodiscard]] bool IsDue(const Entry& entry) const;
    [[nodiscard]] bool OwnerCanRun(const Entry& entry) const;
    void Sweep();

    const GameClock& clock_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int resuming_ = 0;
};

}  // namespace Engine
