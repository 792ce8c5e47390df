/*
 * Moves, scales, switches off and destroys circle colliders and checks which enter and exit calls
 * the next frame brings. Point gives each object a collider and a TriggerJournal, and the journals
 * of a test write into one shared list. Frame empties that list, runs the world once and returns a
 * copy, so a change to an object shows in the Frame after it.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/engine/rendering/circle_collider.h"
#include "platform/engine/rendering/trigger_receiver.h"
#include "tests/platform/rendering/rendering_fixture.h"

namespace RenderingTest {
namespace {

using Engine::CircleCollider;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Turns each call into a line with the receiving object first, such as "Point enters Point2", so
// both sides of a meeting can be told apart.
class TriggerJournal final : public Engine::Component, public Engine::TriggerReceiver {
public:
    // Not owned. Point sets it as soon as the component is added, which must happen before a frame
    // can call Write.
    std::vector<std::string>* journal = nullptr;

    void OnTriggerEnter(CircleCollider& other) override { Write("enters", other); }
    void OnTriggerExit(CircleCollider& other) override { Write("leaves", other); }

private:
    void Write(const char* what, const CircleCollider& other) {
        journal->push_back(Owner().Name() + " " + what + " " + other.Owner().Name());
    }
};

class TriggerTest : public WorldFixture {
protected:
    CircleCollider& Point(const std::string& name, Engine::Vector3 position, bool trigger = true) {
        Engine::GameObject& object = Object(name, position);
        auto& collider = object.AddComponent<CircleCollider>();
        collider.SetRadius(0.1f);
        collider.SetTrigger(trigger);
        object.AddComponent<TriggerJournal>().journal = &journal;
        return collider;
    }
    // Runs a frame and hands back what was heard in it.
    std::vector<std::string> Frame() {
        journal.clear();
        world->Frame();
        return journal;
    }

    // The journal components point at this list. TearDown resets the world before the fixture's
    // members go, so no component outlives it.
    std::vector<std::string> journal;
};

TEST_F(TriggerTest, TwoMovingPointsMeetAndPartOnceEach) {
    CircleCollider& a = Point("Point", {-1, 0, 0});
    CircleCollider& b = Point("Point2", {1, 0, 0});
    EXPECT_THAT(Frame(), IsEmpty());
    a.Owner().SetPosition({-0.05f, 0, 0});
    b.Owner().SetPosition({0.05f, 0, 0});
    EXPECT_THAT(Frame(), UnorderedElementsAre("Point enters Point2", "Point2 enters Point"));
    EXPECT_THAT(Frame(), IsEmpty());
    // The centres are now 0.2 apart, the sum of the two radii of 0.1, so a pair at the very limit
    // still counts as overlapping.
    b.Owner().SetPosition({0.15f, 0, 0});  // still within both radii
    EXPECT_THAT(Frame(), IsEmpty());
    b.Owner().SetPosition({1, 0, 0});
    EXPECT_THAT(Frame(), UnorderedElementsAre("Point leaves Point2", "Point2 leaves Point"));
    EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(TriggerTest, OneTriggerIsEnoughButTwoSolidCollidersAreSilent) {
    Point("Trigger", {0, 0, 0}, true);
    Point("Solid", {0.1f, 0, 0}, false);
    Point("OtherSolid", {0, 0.1f, 0}, false);
    // The two solid circles are about 0.14 apart and overlap as well, yet no line between them is
    // expected.
    EXPECT_THAT(Frame(),
                UnorderedElementsAre("Trigger enters Solid", "Solid enters Trigger",
                                     "Trigger enters OtherSolid", "OtherSolid enters Trigger"));
}

TEST_F(TriggerTest, RadiusGrowsWithTheObjectsScale) {
    CircleCollider& a = Point("Big", {0, 0, 0});
    Point("Small", {0.5f, 0, 0});
    EXPECT_THAT(Frame(), IsEmpty());
    // The radius takes the 4 from y although the circles lie apart along x: 0.1 x 4 + 0.1 just
    // reaches the distance of 0.5.
    a.Owner().SetLocalScale({1, 4, 1});
    EXPECT_THAT(Frame(), UnorderedElementsAre("Big enters Small", "Small enters Big"));
}

TEST_F(TriggerTest, DisablingAColliderEndsItsOverlapForTheOtherSide) {
    CircleCollider& a = Point("Point", {0, 0, 0});
    Point("Point2", {0.1f, 0, 0});
    // This frame sets up the overlap; without it there would be nothing to leave.
    Frame();
    a.Owner().SetActive(false);
    // Only the side that is still active is told. Switching back on counts as a new meeting for
    // both.
    EXPECT_THAT(Frame(), ElementsAre("Point2 leaves Point"));
    a.Owner().SetActive(true);
    EXPECT_THAT(Frame(), UnorderedElementsAre("Point enters Point2", "Point2 enters Point"));
}

TEST_F(TriggerTest, DestroyingAColliderEndsItsOverlapsSilently) {
    CircleCollider& a = Point("Point", {0, 0, 0});
    Point("Point2", {0.1f, 0, 0});
    Frame();
    world->Destroy(a.Owner());
    // The survivor hears no exit, and the second frame shows that none arrives late.
    EXPECT_THAT(Frame(), IsEmpty());
    EXPECT_THAT(Frame(), IsEmpty());
}

}  // namespace
}  // namespace RenderingTest
