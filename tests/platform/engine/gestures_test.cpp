/*
 * Feeds raw pointer, wheel and back-key events into the gesture system and checks which object
 * receives which gesture, then checks the camera's point conversions on their own. A touchable
 * object pairs an area that decides whether a point hits it with a log that writes its gestures
 * into the fixture's journal. Sending an event handles it, runs one world frame and moves the
 * test's clock on; the tests then compare the journal or ask for the target at a point.
 */
#include <gmock/gmock.h>

#include "engine_fixture.h"
#include "platform/engine/view/camera.h"
#include "platform/engine/view/gesture_receiver.h"
#include "platform/engine/view/gesture_system.h"
#include "platform/engine/view/pointer_area.h"

namespace EngineTest {
namespace {

using ::testing::ElementsAre;

// A square of window pixels that takes the pointer.
class SquareArea final : public Engine::Component, public Engine::PointerArea {
public:
    Engine::Rect square{0, 0, 100, 100};
    Engine::PointerLayer layer = Engine::PointerLayer::World;
    int order = 0;

    bool ContainsWindowPoint(Engine::Vector2 window, const Engine::CameraView&) const override {
        return square.Contains(window);
    }
    Engine::PointerLayer PointerLayerOf() const override { return layer; }
    int PointerOrder() const override { return order; }
};

class GestureLog final : public Engine::Component, public Engine::GestureReceiver {
public:
    Journal* journal = nullptr;
    void OnPress(const Engine::Gesture&) override { Write("press"); }
    void OnRelease(const Engine::Gesture&) override { Write("release"); }
    void OnTap(const Engine::Gesture&) override { Write("tap"); }
    // A transform with rotation is written as a twist in whole units, the fraction cut off, so
    // 45.0 becomes "twist 45"; one without rotation is a drag.
    void OnTransform(const Engine::Gesture& g) override {
        Write(g.rotationDelta != 0.0f ? "twist " + std::to_string(static_cast<int>(g.rotationDelta))
                                      : "drag");
    }
    void OnTransformCompleted(const Engine::Gesture&) override { Write("completed"); }

private:
    void Write(const std::string& what) { journal->push_back(Owner().Name() + " " + what); }
};

class Gestures : public WorldTest {
protected:
    Journal journal;
    Engine::GestureSystem& gestures = world->Service<Engine::GestureSystem>();
    double now = 0.0;

    Engine::GameObject& Touchable(const std::string& name, int order, Engine::PointerLayer layer) {
        auto& object = world->CreateObject(name);
        auto& area = object.AddComponent<SquareArea>();
        area.order = order;
        area.layer = layer;
        object.AddComponent<GestureLog>().journal = &journal;
        return object;
    }
    // The event already carries the time from before this call, so now moves on afterwards and
    // successive events lie one fixed step apart.
    void Send(const Input::RawEvent& event) {
        gestures.Handle(event);
        world->Frame();
        now += Engine::GameClock::kFixedStep;
    }
    void Press(float x, float y) { Send(Input::PointerDown{Input::kMousePointer, {x, y}, now}); }
    void Move(float x, float y) { Send(Input::PointerMoved{Input::kMousePointer, {x, y}, now}); }
    void Release(float x, float y) { Send(Input::PointerUp{Input::kMousePointer, {x, y}, now}); }
};

TEST_F(Gestures, AQuickClickIsPressReleaseTapAndADragTransformsUntilCompleted) {
    Touchable("Piece", 0, Engine::PointerLayer::World);
    Press(50, 50);
    Release(50, 50);
    Press(50, 50);
    Move(80, 50);
    Move(90, 60);
    Release(90, 60);
    EXPECT_THAT(journal,
                ElementsAre("Piece press", "Piece release", "Piece tap", "Piece press",
                            "Piece drag", "Piece drag", "Piece release", "Piece completed"));
}

TEST_F(Gestures, TheWheelTwistsWhatIsUnderThePointer) {
    Touchable("Piece", 0, Engine::PointerLayer::World);
    Send(Input::WheelTurned{{50, 50}, 1.0f, now});
    // This point lies outside the 100 by 100 square, so the second turn adds no twist to the
    // journal.
    Send(Input::WheelTurned{{500, 500}, 1.0f, now});
    EXPECT_THAT(journal, ElementsAre("Piece twist 45", "Piece completed"));
}

TEST_F(Gestures, TheInterfaceIsHitBeforeTheWorldAndHigherOrdersFirst) {
    Touchable("Low", 1, Engine::PointerLayer::World);
    Touchable("High", 5, Engine::PointerLayer::World);
    Touchable("Later tie", 5, Engine::PointerLayer::World);
    EXPECT_EQ(gestures.TargetAt({10, 10})->Name(), "Later tie");
    // Order counts within a layer only: -3 in the interface still beats 5 in the world.
    Touchable("Button", -3, Engine::PointerLayer::Interface);
    EXPECT_EQ(gestures.TargetAt({10, 10})->Name(), "Button");
    EXPECT_EQ(gestures.TargetAt({500, 10}), nullptr);
}

TEST_F(Gestures, AnAreaWithoutReceiversSendsToItsNearestAncestorWithOne) {
    auto& parent = Touchable("Panel", 0, Engine::PointerLayer::Interface);
    // Moves the parent's own area away to 200..210, so that (10, 10) hits the label alone and the
    // parent can be found only by climbing from it.
    parent.GetComponent<SquareArea>()->square = {200, 200, 10, 10};
    auto& child = world->CreateObject("Label", &parent);
    child.AddComponent<SquareArea>().layer = Engine::PointerLayer::Interface;
    EXPECT_EQ(gestures.TargetAt({10, 10}), &parent);
    // Same layer and order as the label but made later, so it wins the tie; it has neither a log
    // nor a parent to pass the press to.
    auto& blocker = world->CreateObject("Blocker");
    blocker.AddComponent<SquareArea>().layer = Engine::PointerLayer::Interface;
    EXPECT_EQ(gestures.TargetAt({10, 10}), nullptr)
        << "an area with no receiver above it swallows the press";
}

TEST_F(Gestures, AGestureToADestroyedTargetIsDropped) {
    auto& piece = Touchable("Piece", 0, Engine::PointerLayer::World);
    Press(50, 50);
    world->Destroy(piece);
    world->Frame();
    Release(50, 50);
    EXPECT_THAT(journal, ElementsAre("Piece press"));
}

TEST_F(Gestures, TheBackKeyIsSeenForOneFrame) {
    Send(Input::BackPressed{now});
    EXPECT_FALSE(gestures.BackPressed()) << "the frame that saw it is over";
    // Handled without Send, because the step below has to be in place before the frame that shows
    // the key runs.
    gestures.Handle(Input::BackPressed{now});
    bool seenInUpdate = false;
    world->AddFrameStep(Engine::FramePhase::AfterUpdate,
                        [&] { seenInUpdate = seenInUpdate || gestures.BackPressed(); });
    world->Frame();
    EXPECT_TRUE(seenInUpdate);
}

TEST(CameraViews, MapWorldScreenAndWindowPointsBothWays) {
    // Half the height is 5 units, so 1920 pixels cover 10 units at 192 each. The left edge is 540
    // / 192 = 2.8125 units from the centre, at x = -0.8125, and the top is at y = 1 + 5 = 6.
    const Engine::CameraView view({2, 1}, 5.0f, 1080, 1920);
    EXPECT_FLOAT_EQ(view.PixelsPerUnit(), 192.0f);
    const Engine::Vector2 centre = view.WorldToWindow({2, 1});
    EXPECT_FLOAT_EQ(centre.x, 540.0f);
    EXPECT_FLOAT_EQ(centre.y, 960.0f);
    const Engine::Vector2 topLeft = view.WindowToWorld({0, 0});
    EXPECT_NEAR(topLeft.x, 2.0f - 540.0f / 192.0f, 1e-5);
    EXPECT_NEAR(topLeft.y, 6.0f, 1e-5);
    const Engine::Vector2 screen = view.WorldToScreen({3, 2});
    EXPECT_FLOAT_EQ(screen.y, 960.0f + 192.0f) << "screen points grow upwards";
    const Engine::Rect viewport = view.Viewport();
    EXPECT_NEAR(viewport.height, 10.0f, 1e-5);
}

}  // namespace
}  // namespace EngineTest
