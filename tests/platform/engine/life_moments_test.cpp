/*
 * Checks the order in which components get their life moments as objects are created, switched on
 * and off, destroyed or left to the world's own teardown. Recorders write a label and the moment's
 * name into one shared journal, so the order across several components can be compared as one
 * list. Awake and OnEnable arrive while a component is added to an active object, Start and the
 * updates need a frame, and a requested destruction waits for the frame's end.
 */
#include <gmock/gmock.h>

#include "recorder.h"

namespace EngineTest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifeMoments : public WorldTest {
protected:
    Journal journal;

    Recorder& Add(Engine::GameObject& object, std::string label) {
        return AddRecorder(object, journal, std::move(label));
    }
};

TEST_F(LifeMoments, FollowTheDocumentedOrderOverFrames) {
    auto& object = world->CreateObject("A");
    Add(object, "A");
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable"));
    journal.clear();
    Frames(2);
    EXPECT_THAT(journal,
                ElementsAre("A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"));
    journal.clear();
    world->Destroy(object);
    EXPECT_THAT(journal, IsEmpty()) << "destruction waits for the end of the frame";
    world->Frame();
    EXPECT_THAT(journal, ElementsAre("A.OnDisable", "A.OnDestroy"))
        << "no frame steps once destruction is asked for";
}

TEST_F(LifeMoments, AComponentCreatedDuringUpdateStartsBeforeItsFirstUpdateOnTheNextFrame) {
    auto& spawner = Add(world->CreateObject("Spawner"), "S");
    bool spawned = false;
    spawner.onUpdate = [&](Recorder&) {
        // exchange returns the old value, so only the first update gets past this line; without it
        // the second frame would make another child.
        if (std::exchange(spawned, true)) return;
        Add(world->CreateObject("Child"), "C");
    };
    world->Frame();
    EXPECT_THAT(journal, ElementsAre("S.Awake", "S.OnEnable", "S.Start", "S.Update", "C.Awake",
                                     "C.OnEnable", "S.LateUpdate"))
        << "the new component gets no frame steps in the frame that made it";
    journal.clear();
    // Waiting starts run before the frame's updates: C.Start comes ahead of S.Update, though the
    // spawner is older.
    world->Frame();
    EXPECT_THAT(journal,
                ElementsAre("C.Start", "S.Update", "C.Update", "S.LateUpdate", "C.LateUpdate"));
}

TEST_F(LifeMoments, AnObjectCreatedAndDestroyedInOneFrameIsTornDownAtItsEnd) {
    auto& spawner = Add(world->CreateObject("Spawner"), "S");
    Engine::Ref<Engine::GameObject> made;
    spawner.onUpdate = [&](Recorder&) {
        if (made) return;
        auto& child = world->CreateObject("Short");
        Add(child, "C");
        // The reference follows the object: it still holds after Destroy and reads false once the
        // frame has torn the child down.
        made = child;
        world->Destroy(child);
        EXPECT_TRUE(made) << "a destroyed object stays readable until the frame ends";
    };
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("S.Awake", "S.OnEnable", "S.Start", "S.Update", "C.Awake",
                                     "C.OnEnable", "S.LateUpdate", "C.OnDisable", "C.OnDestroy"));
    EXPECT_FALSE(made);
}

TEST_F(LifeMoments, ActivationDrivesEnableAndDisableThroughTheHierarchy) {
    auto& parent = world->CreateObject("Parent");
    auto& child = world->CreateObject("Child", &parent);
    // Switched off before the recorder is added, so Awake is put off until the parent is active
    // again, although the child's own flag stays on.
    parent.SetActive(false);
    Add(child, "C");
    EXPECT_THAT(journal, IsEmpty()) << "no Awake while the object is inactive in the hierarchy";
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());

    parent.SetActive(true);
    world->Frame();
    // Both switches take effect at once, without a frame, and being enabled again brings no second
    // Start.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("C.Awake", "C.OnEnable", "C.Start", "C.Update", "C.LateUpdate",
                                     "C.OnDisable", "C.OnEnable"));
}

TEST_F(LifeMoments, DisabledComponentsGetNoFrameStepsAndStartOnlyOnceEnabled) {
    auto& recorder = Add(world->CreateObject("A"), "A");
    // Awake and OnEnable have already run inside Add; disabling before the first frame holds Start
    // back until the component is enabled again.
    recorder.SetEnabled(false);
    world->Frame();
    recorder.SetEnabled(true);
    world->Frame();
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable",
                                     "A.Start", "A.Update", "A.LateUpdate"));
}

TEST_F(LifeMoments, DestroyTwiceAndDestroyOfParentAndChildTearDownOnce) {
    auto& parent = world->CreateObject("Parent");
    auto& child = world->CreateObject("Child", &parent);
    Add(parent, "P");
    Add(child, "C");
    journal.clear();
    // The child is asked for three times in effect, twice directly and once through its parent.
    world->Destroy(child);
    world->Destroy(child);
    world->Destroy(parent);
    world->Frame();
    EXPECT_THAT(journal, ElementsAre("C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy"))
        << "children are torn down before their parent, and each only once";
    EXPECT_EQ(world->RootCount(), 0U);
}

TEST_F(LifeMoments, DestroyingOneComponentLeavesItsObject) {
    auto& object = world->CreateObject("A");
    auto& first = Add(object, "first");
    Add(object, "second");
    world->Frame();
    journal.clear();
    world->Destroy(first);
    world->Frame();
    EXPECT_THAT(journal, ElementsAre("second.Update", "second.LateUpdate", "first.OnDisable",
                                     "first.OnDestroy"));
    EXPECT_EQ(object.ComponentCount(), 1U);
}

TEST_F(LifeMoments, ApplicationMomentsReachEveryAwakeComponent) {
    Add(world->CreateObject("A"), "A");
    auto& sleeping = world->CreateObject("B");
    // Inactive before its recorder is added, so B does not wake and gets none of the three
    // moments.
    sleeping.SetActive(false);
    Add(sleeping, "B");
    journal.clear();
    world->ApplicationPause(true);
    world->ApplicationPause(false);
    world->ApplicationQuit();
    EXPECT_THAT(journal, ElementsAre("A.Pause", "A.Resume", "A.Quit"));
}

TEST_F(LifeMoments, DestroyingTheWorldTearsDownWhatIsLeft) {
    Add(world->CreateObject("A"), "A");
    journal.clear();
    // No frame runs here: the reset itself tears down what is left. The journal belongs to the
    // fixture and outlives the world, and TearDown later resets an empty pointer.
    world.reset();
    EXPECT_THAT(journal, ElementsAre("A.OnDisable", "A.OnDestroy"));
}

}  // namespace
}  // namespace EngineTest
