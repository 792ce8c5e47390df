/*
 * Checks polygon colliders as shapes in the world and as targets for touches. Points are given in
 * the object's local space, while OverlapPoint, WorldPath and Bounds work in world space after
 * scale, rotation and position. Most geometry checks share one turned and scaled rectangle, so
 * that leaving out any part of the transform shows. The last test joins colliders with sprites and
 * the gesture system to see which of two overlapping pieces takes a press.
 */
#include "platform/engine/rendering/polygon_collider.h"

#include <gmock/gmock.h>

#include "platform/engine/rendering/sprite_renderer.h"
#include "platform/engine/view/gesture_receiver.h"
#include "platform/engine/view/gesture_system.h"
#include "tests/platform/rendering/rendering_fixture.h"

namespace RenderingTest {
namespace {

using Engine::PolygonCollider;
using Engine::Vector2;

// Adds nothing of its own: it marks an object as a receiver of gestures, so that it can be found
// as a target.
class Touchable final : public Engine::Component, public Engine::GestureReceiver {};

class PolygonColliderTest : public WorldFixture {
protected:
    // The rectangle (0, 0)-(2, 1) on an object at (1, 1), turned a quarter and scaled by 2: it
    // covers x from -1 to 1 and y from 1 to 5.
    PolygonCollider& TurnedRectangle() {
        // Corner (2, 1) scales to (4, 2), turns to (-2, 4) and moves to (-1, 5).
        auto& collider = Object("Piece", {1, 1, 0}).AddComponent<PolygonCollider>();
        collider.SetPoints({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
        collider.Owner().SetLocalRotation(90.0f);
        collider.Owner().SetLocalScale({2, 2, 1});
        return collider;
    }
};

struct PointCase {
    Vector2 point;
    bool inside;
};

class OverlapPointTest : public PolygonColliderTest,
                         public ::testing::WithParamInterface<PointCase> {};

TEST_P(OverlapPointTest, TestsWorldPointsAgainstTheTurnedAndScaledOutline) {
    EXPECT_EQ(TurnedRectangle().OverlapPoint(GetParam().point), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(
    Points, OverlapPointTest,
    ::testing::Values(PointCase{{0, 3}, true}, PointCase{{-0.9f, 4.9f}, true},
                      PointCase{{0.9f, 1.1f}, true}, PointCase{{0, 5.2f}, false},
                      PointCase{{1.2f, 3}, false}, PointCase{{0, 0.8f}, false},
                      PointCase{{3, 2}, false}));  // where the unturned one would lie

TEST_F(PolygonColliderTest, APathInsideAnotherIsAHole) {
    auto& collider = Object("Frame").AddComponent<PolygonCollider>();
    collider.SetPath(0, {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
    // Both paths run counter-clockwise, so the hole comes from nesting and not from opposite
    // winding. The origin lies within two paths, (1.5, 0) within one.
    collider.SetPath(1, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    EXPECT_FALSE(collider.OverlapPoint({0, 0}));
    EXPECT_TRUE(collider.OverlapPoint({1.5f, 0}));
    EXPECT_FALSE(collider.OverlapPoint({2.5f, 0}));
}

TEST_F(PolygonColliderTest, PathsGrowOnDemandAndReadEmptyBeyondTheirCount) {
    auto& collider = Object("Outline").AddComponent<PolygonCollider>();
    // Setting path 2 first creates paths 0 and 1 as empty ones. SetPoints below then replaces all
    // three with a single path.
    collider.SetPath(2, {{0, 0}, {1, 0}, {0, 1}});
    EXPECT_EQ(collider.PathCount(), 3);
    EXPECT_TRUE(collider.GetPath(1).empty());
    EXPECT_TRUE(collider.GetPath(7).empty());
    EXPECT_EQ(collider.TotalPointCount(), 3);
    collider.SetPoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(collider.PathCount(), 1);
    EXPECT_EQ(collider.TotalPointCount(), 4);
}

TEST_F(PolygonColliderTest, BoundsAndWorldPathFollowTheTransform) {
    PolygonCollider& collider = TurnedRectangle();
    const Engine::Rect bounds = collider.Bounds();
    EXPECT_NEAR(bounds.x, -1.0f, 1e-4f);
    // World y counts upwards, so this is the lower edge of the box.
    EXPECT_NEAR(bounds.y, 1.0f, 1e-4f);
    EXPECT_NEAR(bounds.width, 2.0f, 1e-4f);
    EXPECT_NEAR(bounds.height, 4.0f, 1e-4f);
    const std::vector<Vector2> path = collider.WorldPath(0);
    ASSERT_EQ(path.size(), 4U);
    // Point 1 is (2, 0) locally: scaled to (4, 0), turned to (0, 4), moved to (1, 5).
    EXPECT_NEAR(path[1].x, 1.0f, 1e-4f);
    EXPECT_NEAR(path[1].y, 5.0f, 1e-4f);
}

class PointerOrderTest : public PolygonColliderTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PointerOrderTest, APressGoesToThePieceDrawnOnTop) {
    // Touches arrive in window pixels, and the camera relates them to the world: pixel (50, 50) is
    // the origin, inside both squares.
    AddCamera();
    const bool firstOnTop = GetParam();
    auto piece = [&](const char* name, int order) -> Engine::GameObject& {
        Engine::GameObject& object = Object(name);
        object.AddComponent<PolygonCollider>().SetPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
        object.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(order);
        object.AddComponent<Touchable>();
        return object;
    };
    // "First" is created first in both runs and only the sorting orders swap, so a choice by
    // creation order would fail one of them.
    Engine::GameObject& first = piece("First", firstOnTop ? 30 : 20);
    Engine::GameObject& second = piece("Second", firstOnTop ? 20 : 30);
    auto& gestures = world->Service<Engine::GestureSystem>();
    EXPECT_EQ(gestures.TargetAt({50, 50}), firstOnTop ? &first : &second);
    EXPECT_EQ(gestures.TargetAt({75, 50}), nullptr);  // world (2.5, 0): outside both
}

INSTANTIATE_TEST_SUITE_P(EitherOnTop, PointerOrderTest, ::testing::Bool());

}  // namespace
}  // namespace RenderingTest
