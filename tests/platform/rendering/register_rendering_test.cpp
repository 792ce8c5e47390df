/*
 * Instantiates one object from a JSON template carrying seven component types and checks that the
 * settings named there reach the components. The fixture has already registered the types and put
 * a camera over a 100 x 100 window, so the test writes its files, instantiates and draws. Some
 * settings are read back through getters, others show in the pixels or in a collider's overlap
 * answer, and the animator is judged by the scale it leaves on the object.
 */
#include "platform/engine/rendering/register_rendering.h"

#include <gmock/gmock.h>

#include "platform/engine/log.h"
#include "platform/engine/rendering/animator.h"
#include "platform/engine/rendering/circle_collider.h"
#include "platform/engine/rendering/line_renderer.h"
#include "platform/engine/rendering/particle_system.h"
#include "platform/engine/rendering/polygon_collider.h"
#include "platform/engine/rendering/sprite_renderer.h"
#include "tests/platform/rendering/rendering_fixture.h"

namespace RenderingTest {
namespace {

// Every rendering component as a scene file gives it, settings by name.
constexpr const char* kPieceTemplate = R"({
  "name": "Piece",
  "components": [
    { "type": "SpriteRenderer", "Points": [[0, 0], [2, 0], [0, 2]], "Color": "#00FF00", "SortingOrder": 21,
      "Size": [2, 2], "FlipX": false, "FlipY": false, "Sprite": "" },
    { "type": "PolygonCollider", "Paths": [[[0, 0], [2, 0], [0, 2]]] },
    { "type": "LineRenderer", "Positions": [[-4, -4, 0], [4, -4, 0]], "Width": 0.6, "Color": "#0000FF",
      "UseWorldSpace": true, "Loop": false, "SortingOrder": 5 },
    { "type": "MeshRenderer", "Color": "#FFFFFF", "Texture": "", "SortingOrder": 1 },
    { "type": "CircleCollider", "Radius": 0.25, "Offset": [1, 0], "IsTrigger": true },
    { "type": "ParticleSystem", "Count": 7, "Lifetime": 0.5, "StartSpeed": 1, "Direction": 0, "Spread": 30,
      "StartSize": 0.1, "StartColor": "#FFFFFF", "FadeOut": true, "Gravity": 0, "Sprite": "", "PlayOnAwake": true,
      "SortingOrder": 3 },
    { "type": "Animator", "Controller": "Animations/Grow", "UnscaledTime": true }
  ]
})";

class RegisterRenderingTest : public DrawingFixture {};

TEST_F(RegisterRenderingTest, SceneFilesConfigureEveryComponentBySettingName) {
    folder.Write("Templates/Piece.json", kPieceTemplate);
    folder.Write("Animations/Grow.json",
                 R"({ "animations": { "Grow": [ { "scale": [2, 2], "duration": 0.5 } ] } })");
    // The capture has to start before Instantiate, as the empty log afterwards is what shows that
    // no component type or setting was complained about.
    Engine::LogCapture log;
    Engine::GameObject* piece = world->Instantiate("Templates/Piece");
    ASSERT_NE(piece, nullptr);
    EXPECT_THAT(log.Lines(), ::testing::IsEmpty());

    const Sdl::Frame frame = Draw();
    // World (0.5, 0.5) is pixel (55, 45), inside the triangle because 0.5 + 0.5 is less than 2.
    // World (0, -4) is pixel (50, 90), on the middle of the line.
    EXPECT_EQ(At(frame, 0.5f, 0.5f), kGreen);
    EXPECT_EQ(At(frame, 0.0f, -4.0f), kBlue);
    EXPECT_EQ(piece->GetComponent<Engine::SpriteRenderer>()->SortingOrder(), 21);
    EXPECT_TRUE(piece->GetComponent<Engine::PolygonCollider>()->OverlapPoint({0.5f, 0.5f}));
    // The template gives the collider no order of its own; 21 is the SortingOrder of the sprite on
    // the same object.
    EXPECT_EQ(piece->GetComponent<Engine::PolygonCollider>()->PointerOrder(), 21);
    EXPECT_FLOAT_EQ(piece->GetComponent<Engine::CircleCollider>()->WorldCenter().x, 1.0f);
    EXPECT_EQ(piece->GetComponent<Engine::ParticleSystem>()->ParticleCount(), 7);

    auto* animator = piece->GetComponent<Engine::Animator>();
    world->Clock().SetSpeed(0.0f);  // the animator runs in real time
    ASSERT_TRUE(animator->Play("Grow"));
    // The animation lasts 0.5 seconds, so 30 frames reach the full scale if each of them is 1/60
    // second or longer.
    Frames(30);
    EXPECT_FLOAT_EQ(piece->LocalScale().x, 2.0f);
}

}  // namespace
}  // namespace RenderingTest
