/*
 * Plays movement, scale and rotation tracks on a game object and checks its transform as frames
 * pass. The tests hand tracks to the world's tween service, step time with Frames and read the
 * object back. Expected values rest on 60 frames a second, so 30 frames are half a second.
 */
#include "platform/engine/animation/tweens.h"

#include <gmock/gmock.h>

#include "engine_fixture.h"

namespace EngineTest {
namespace {

class ObjectTweens : public WorldTest {
protected:
    Engine::Tweens& tweens = world->Service<Engine::Tweens>();
    Engine::GameObject& piece = world->CreateObject("Piece");
};

TEST_F(ObjectTweens, MoveScaleAndTurnObjectsOverGameTime) {
    piece.SetRotation(350.0f);
    tweens.Play(piece, Engine::Tracks::MoveTo(piece, {6, 3, 2}, 0.5f));
    tweens.Play(piece, Engine::Tracks::RotateTo(piece, 10.0f, 0.5f));
    tweens.Play(piece, Engine::Tracks::ScaleTo(piece, {2, 2, 1}, 0.5f));
    EXPECT_EQ(piece.Position().z, 2.0f) << "depth is set at once";
    // Fifteen frames are 0.25 s, half of each tween: x has gone 3 of 6 and the scale from 1 to
    // 1.5.
    Frames(15);
    EXPECT_NEAR(piece.Position().x, 3.0f, 1e-4);
    EXPECT_NEAR(piece.LossyScale().x, 1.5f, 1e-4);
    EXPECT_NEAR(piece.Rotation(), 0.0f, 1e-3) << "350 to 10 turns the short way, through 0";
    Frames(15);
    EXPECT_EQ(piece.Position(), (Engine::Vector3{6, 3, 2}));
    EXPECT_NEAR(piece.Rotation(), 10.0f, 1e-4);
    EXPECT_FALSE(tweens.HasTweens(piece));
}

TEST_F(ObjectTweens, UnscaledTweensRunWhileTheGameClockIsStopped) {
    world->Clock().SetSpeed(0.0f);
    tweens.Play(piece, Engine::Tracks::MoveTo(piece, {1, 0, 0}, 0.1f));
    tweens.Play(piece, Engine::Tracks::ScaleTo(piece, {3, 3, 1}, 0.1f),
                Engine::TweenTime::Unscaled);
    // Six frames are the full 0.1 s, so the unscaled tween has ended while the other has not begun
    // to move.
    Frames(6);
    EXPECT_EQ(piece.Position().x, 0.0f);
    EXPECT_EQ(piece.LossyScale().x, 3.0f);
}

TEST_F(ObjectTweens, KillStopsEveryTweenOfTheObjectAndADestroyedObjectIsLeftAlone) {
    // One tween runs on each clock, so Kill has to stop both kinds.
    tweens.Play(piece, Engine::Tracks::MoveTo(piece, {1, 0, 0}, 1.0f));
    tweens.Play(piece, Engine::Tracks::ScaleTo(piece, {3, 3, 1}, 1.0f),
                Engine::TweenTime::Unscaled);
    Frames(30);
    tweens.Kill(piece);
    Frames(30);
    EXPECT_NEAR(piece.Position().x, 0.5f, 1e-4);
    EXPECT_FALSE(tweens.HasTweens(piece));

    auto& doomed = world->CreateObject("Doomed");
    bool completed = false;
    tweens.Play(Tween::Sequence(Engine::TweenTarget(doomed))
                    .Append(Engine::Tracks::MoveTo(doomed, {5, 5, 0}, 0.2f))
                    .OnComplete([&] { completed = true; }));
    world->Destroy(doomed);
    // Twenty frames outlast the sequence's 0.2 s, which is 12 frames.
    Frames(20);
    EXPECT_TRUE(completed) << "the sequence runs out without touching the freed object";
}

TEST_F(ObjectTweens, MoveAlongAPathFacingTheWayOfTravel) {
    tweens.Play(piece, Engine::Tracks::MoveAlongPath(piece, {{1, 0}, {1, 1}}, 0.2f,
                                                     Tween::Ease::Linear, true));
    // The path from the origin is 2 units long and takes 12 frames, so 3 frames cover 0.5 of the
    // first leg.
    Frames(3);
    EXPECT_NEAR(piece.Position().x, 0.5f, 1e-4);
    EXPECT_NEAR(piece.Rotation(), 0.0f, 1e-3);
    Frames(9);
    EXPECT_EQ(piece.Position().XY(), (Engine::Vector2{1, 1}));
    // The last leg points straight up, which is 90 degrees.
    EXPECT_NEAR(piece.Rotation(), 90.0f, 1e-3);
}

}  // namespace
}  // namespace EngineTest
