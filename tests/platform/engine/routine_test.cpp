/*
 * Runs coroutines started from a component and checks on which frame, and at which point of the
 * frame, each wait lets them go on. The routines leave traces, either frame numbers through Mark
 * or lines in the journal they share with the recorders, and the tests compare these after running
 * a fixed number of frames. A routine runs at once up to its first wait, so frame 0 and anything
 * written before the first frame belong to the start call itself. Stopping is tested by handle, by
 * owner and from inside a routine.
 */
#include <gmock/gmock.h>

#include "recorder.h"

namespace EngineTest {
namespace {

using ::testing::ElementsAre;

class Routines : public WorldTest {
public:
    Journal journal;
    // The journal is declared above because attaching the recorder already writes Awake into it.
    Recorder& owner = AddRecorder(world->CreateObject("Owner"), journal, "O");

    // Records the frame on which each step of the routine ran.
    std::vector<std::uint64_t> frames;
    void Mark() { frames.push_back(world->Clock().FrameCount()); }
};

TEST_F(Routines, AHalfSecondWaitResumesOnTheFrameWhereGameTimeFirstReachesIt) {
    // The test object is passed as a parameter because parameters live in the coroutine's own
    // frame. The lambda is a temporary that is gone after this statement, so a capture would
    // dangle at the first resume.
    owner.StartRoutine([](Routines& test) -> Engine::Routine {
        test.Mark();
        co_await Engine::WaitSeconds{0.5};
        test.Mark();
        co_await Engine::WaitSeconds{0.5};
        test.Mark();
    }(*this));
    Frames(60);
    // Half a second takes 30 frames, so a frame is 1/60 s. The second wait counts from frame 30
    // and ends on 60.
    EXPECT_THAT(frames, ElementsAre(0U, 30U, 60U));
}

TEST_F(Routines, GameTimeWaitsFollowTheClockSpeed) {
    world->Clock().SetSpeed(0.0f);
    owner.StartRoutine([](Routines& test) -> Engine::Routine {
        co_await Engine::WaitSeconds{0.1};
        test.Mark();
    }(*this));
    Frames(100);
    EXPECT_TRUE(frames.empty()) << "with the clock stopped a game time wait never ends";
    world->Clock().SetSpeed(2.0f);
    Frames(3);
    // The 100 stopped frames add nothing. At double speed a frame adds 2/60 s, so three give 0.1
    // s, on frame 103.
    EXPECT_THAT(frames, ElementsAre(103U)) << "at double speed 0.1 s passes in three frames";
}

TEST_F(Routines, RealTimeWaitsIgnoreTheClockSpeed) {
    world->Clock().SetSpeed(0.0f);
    owner.StartRoutine([](Routines& test) -> Engine::Routine {
        co_await Engine::WaitRealSeconds{0.25};
        test.Mark();
    }(*this));
    Frames(20);
    EXPECT_THAT(frames, ElementsAre(15U));
}

TEST_F(Routines, NextFrameAndEndOfFrameResumeAtTheirSteps) {
    owner.onUpdate = [](Recorder& self) { self.Record("tick"); };
    owner.StartRoutine([](Journal& log) -> Engine::Routine {
        log.push_back("begin");
        co_await Engine::NextFrame{};
        log.push_back("next frame");
        co_await Engine::EndOfFrame{};
        log.push_back("end of frame");
    }(journal));
    // Drops Awake, OnEnable and "begin", which were written before the first frame.
    journal.clear();
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("O.Start", "O.Update", "O.tick", "next frame", "O.LateUpdate",
                                     "end of frame"));
}

TEST_F(Routines, AnAwaitedRoutineRunsToItsEndFirst) {
    auto inner = [](Routines& test) -> Engine::Routine {
        co_await Engine::NextFrame{};
        test.Mark();
        co_await Engine::NextFrame{};
        test.Mark();
    };
    owner.StartRoutine([](Routines& test, auto innerRoutine) -> Engine::Routine {
        co_await innerRoutine(test);
        test.Mark();
    }(*this, inner));
    Frames(5);
    // The inner routine marks frames 1 and 2, and the outer one goes on within frame 2, without
    // waiting for another.
    EXPECT_THAT(frames, ElementsAre(1U, 2U, 2U));
}

TEST_F(Routines, StopByHandleAndWithTheOwner) {
    auto counting = [](int& counter) -> Engine::Routine {
        // This loop has no exit of its own, so the count at the end is 0 only if stopping really
        // discards the routine.
        for (;;) {
            ++counter;
            co_await Engine::NextFrame{};
        }
    };
    int stopped = 0;
    int deactivated = 0;
    int destroyed = 0;
    auto& other = AddRecorder(world->CreateObject("Other"), journal, "X");
    auto& third = AddRecorder(world->CreateObject("Third"), journal, "T");
    const auto handle = owner.StartRoutine(counting(stopped));
    other.StartRoutine(counting(deactivated));
    third.StartRoutine(counting(destroyed));
    Frames(2);
    owner.StopRoutine(handle);
    other.Owner().SetActive(false);
    world->Destroy(third.Owner());
    Frames(3);
    other.Owner().SetActive(true);
    Frames(3);
    // A counter is 1 after the start and 3 after two frames. The destroyed owner's routine gets
    // one more step, in the frame that carries out the request.
    EXPECT_EQ(stopped, 3);
    EXPECT_EQ(deactivated, 3) << "deactivation stops a routine for good";
    EXPECT_EQ(destroyed, 4) << "it still runs in the frame of the destroy request";
    EXPECT_EQ(world->Routines().Count(), 0U);
}

TEST_F(Routines, ARoutineThatEndsBeforeItsFirstWaitLeavesNoHandle) {
    int ran = 0;
    const auto handle = owner.StartRoutine([](int& count) -> Engine::Routine {
        ++count;
        co_return;
    }(ran));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(handle.IsNone());
    EXPECT_EQ(world->Routines().Count(), 0U);
}

TEST_F(Routines, ARoutineMayStopItselfAndStartOthers) {
    int afterStop = 0;
    owner.StartRoutine([](Recorder& self, int& after, std::vector<std::uint64_t>& marks,
                          Engine::World& w) -> Engine::Routine {
        co_await Engine::NextFrame{};
        self.StartRoutine([](std::vector<std::uint64_t>& m, Engine::World& wr) -> Engine::Routine {
            m.push_back(wr.Clock().FrameCount());
            co_await Engine::NextFrame{};
            m.push_back(wr.Clock().FrameCount());
        }(marks, w));
        // The inner routine has already marked frame 1. The caller keeps running after this call
        // until its next wait, from which it does not return, so after stays 0.
        self.StopAllRoutines();
        co_await Engine::NextFrame{};
        ++after;
    }(owner, afterStop, frames, *world));
    Frames(4);
    EXPECT_EQ(afterStop, 0);
    EXPECT_THAT(frames, ElementsAre(1U)) << "StopAllRoutines stopped the new routine too";
}

}  // namespace
}  // namespace EngineTest
