// The layouts that follow the orientation and the fits to the screen.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/register_components.h"
#include "platform/engine/rendering/sprite_renderer.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/view/camera.h"
#include "tests/velmora/game_fixture.h"
#include "velmora/display/components/aspect_fit.h"
#include "velmora/display/components/device_rotation.h"
#include "velmora/display/components/device_rotation_listener.h"
#include "velmora/display/components/orientation_layout_group.h"

namespace {

using Engine::DeviceOrientation;
using namespace Velmora::Display::Components;

// Shared start for the layout and fit tests. The engine's own components join the registry before
// the game starts, next to those the base fixture registered, because the tests put cameras,
// canvases and sprites into the world.
class ScreenFitTest : public VelmoraTest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Engine::RegisterEngineComponents(registry);
        StartGame();
    }
    void Hold(int width, int height, DeviceOrientation held) {
        world->GetScreen().Resize(width, height);
        world->GetScreen().SetOrientation(held);
    }
    // Reads x alone, which is enough where a component scales evenly.
    [[nodiscard]] static float ScaleOf(const Engine::GameObject& object) {
        return object.LocalScale().x;
    }
};

class DeviceRotationTest : public ScreenFitTest {
protected:
    DeviceRotation& Start(int width, int height, DeviceOrientation held) {
        Hold(width, height, held);
        world->CreateObject("Listener").AddComponent<DeviceRotationListener>();
        landscape = &world->CreateObject("Landscape");
        portrait = &world->CreateObject("Portrait");
        // Both start switched off, so finding them active later shows that DeviceRotation switched
        // them on.
        landscape->SetActive(false);
        portrait->SetActive(false);
        auto& rotation = world->CreateObject("Rotation").AddComponent<DeviceRotation>();
        // The containers are set before the first frame, since their scales are expected right
        // after it.
        rotation.landscapeContainer = landscape;
        rotation.portraitContainer = portrait;
        Frames(1);
        return rotation;
    }
    Engine::GameObject* landscape = nullptr;
    Engine::GameObject* portrait = nullptr;
};

// The container not in use is scaled to 0 rather than deactivated, so both stay active. After the
// turn two frames are needed: the listener queues its message in the first and the bus delivers it
// in the second.
TEST_F(DeviceRotationTest, BothContainersAreActiveAndOnlyTheOrientationsOneHasItsSize) {
    Start(720, 1280, DeviceOrientation::Portrait);
    EXPECT_TRUE(landscape->ActiveSelf());
    EXPECT_TRUE(portrait->ActiveSelf());
    EXPECT_EQ(ScaleOf(*portrait), 1.0f);
    EXPECT_EQ(ScaleOf(*landscape), 0.0f);
    world->GetScreen().SetOrientation(DeviceOrientation::LandscapeLeft);
    Frames(2);
    EXPECT_EQ(ScaleOf(*portrait), 0.0f);
    EXPECT_EQ(ScaleOf(*landscape), 1.0f);
}

TEST_F(DeviceRotationTest, FromLandscapeLeftToLandscapeRightTheLandscapeContainerStays) {
    Start(1280, 720, DeviceOrientation::LandscapeLeft);
    world->GetScreen().SetOrientation(DeviceOrientation::LandscapeRight);
    // Checked frame by frame, because a container dropped for a single frame between the two
    // landscape sides would be missed by a look at the end.
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        EXPECT_EQ(ScaleOf(*landscape), 1.0f) << "frame " << frame;
        EXPECT_EQ(ScaleOf(*portrait), 0.0f);
    }
    world->GetScreen().SetOrientation(DeviceOrientation::FaceUp);
    Frames(2);
    EXPECT_EQ(ScaleOf(*landscape), 1.0f) << "lying flat keeps it";
}

TEST_F(DeviceRotationTest, AContainerThatIsNotSetIsSkipped) {
    DeviceRotation& rotation = Start(720, 1280, DeviceOrientation::Portrait);
    // With no landscape container left, the turn must still shrink the portrait one.
    rotation.landscapeContainer.Reset();
    world->GetScreen().SetOrientation(DeviceOrientation::LandscapeLeft);
    Frames(2);
    EXPECT_EQ(ScaleOf(*portrait), 0.0f);
}

// orientation is the value given to Process, not the one the screen reports, and scale is the
// factor expected on all three axes.
struct ScaleCase {
    std::string name;
    int width;
    int height;
    DeviceOrientation orientation;
    float scale;
};

class RotationScaleCases : public ScreenFitTest, public testing::WithParamInterface<ScaleCase> {};

TEST_P(RotationScaleCases, TakeTheScaleOfTheOrientation) {
    // The screen reports Portrait in all cases, and the upright and landscape cases get a screen
    // of the opposite shape. So a result there can come only from the argument, and a flat one
    // only from the shape: FaceUp on 1280 x 720 gives 0.5.
    Hold(GetParam().width, GetParam().height, DeviceOrientation::Portrait);
    auto& scale = world->CreateObject("Scaled").AddComponent<DeviceRotationScale>();
    scale.landscapeScale = 0.5f;
    scale.portraitScale = 2.0f;
    // Called directly, without a listener or a frame, so nothing but this step can have set the
    // scale.
    scale.Process(GetParam().orientation);
    EXPECT_EQ(scale.Owner().LocalScale(),
              (Engine::Vector3{GetParam().scale, GetParam().scale, GetParam().scale}));
}

// Unknown differs from lying flat here: on the same 1280 x 720 screen FaceUp takes the landscape
// scale 0.5, while Unknown takes the portrait scale 2.
INSTANTIATE_TEST_SUITE_P(
    Orientations, RotationScaleCases,
    testing::Values(ScaleCase{"LandscapeLeft", 720, 1280, DeviceOrientation::LandscapeLeft, 0.5f},
                    ScaleCase{"LandscapeRight", 720, 1280, DeviceOrientation::LandscapeRight, 0.5f},
                    ScaleCase{"Portrait", 1280, 720, DeviceOrientation::Portrait, 2.0f},
                    ScaleCase{"UpsideDown", 1280, 720, DeviceOrientation::PortraitUpsideDown, 2.0f},
                    ScaleCase{"FlatOnAWideScreen", 1280, 720, DeviceOrientation::FaceUp, 0.5f},
                    ScaleCase{"FlatOnATallScreen", 720, 1280, DeviceOrientation::FaceDown, 2.0f},
                    ScaleCase{"Unknown", 1280, 720, DeviceOrientation::Unknown, 2.0f}),
    [](const testing::TestParamInfo<ScaleCase>& param) { return param.param.name; });

// The start's scale must be there after a single frame, while a turn takes two to arrive: the
// component takes the orientation when it starts and follows the messages from then on.
TEST_F(ScreenFitTest, ARotationScaleFollowsTheListenerFromTheStartAndItsMessages) {
    Hold(720, 1280, DeviceOrientation::Portrait);
    world->CreateObject("Listener").AddComponent<DeviceRotationListener>();
    auto& scale = world->CreateObject("Scaled").AddComponent<DeviceRotationScale>();
    scale.landscapeScale = 0.5f;
    scale.portraitScale = 2.0f;
    Frames(1);
    EXPECT_EQ(ScaleOf(scale.Owner()), 2.0f);
    world->GetScreen().SetOrientation(DeviceOrientation::LandscapeRight);
    Frames(1);
    EXPECT_EQ(ScaleOf(scale.Owner()), 2.0f) << "queued: the next frame";
    Frames(1);
    EXPECT_EQ(ScaleOf(scale.Owner()), 0.5f);
}

TEST_F(ScreenFitTest, AnOrientationLayoutIsAColumnInPortraitAndARowInLandscape) {
    Hold(1080, 1920, DeviceOrientation::Portrait);
    world->CreateObject("Listener").AddComponent<DeviceRotationListener>();
    Engine::GameObject& canvas = world->CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    // Anchors at 0 and 1 without offsets stretch the rectangle over the whole area. The group is
    // anchored at the middle instead, so its offsets of -300 and 300 make it 600 x 600.
    canvas.AddRect() = {{0, 0}, {1, 1}, {0, 0}, {0, 0}};
    Engine::GameObject& group = world->CreateObject("Group", &canvas);
    group.AddRect() = {{0.5f, 0.5f}, {0.5f, 0.5f}, {-300, -300}, {300, 300}};
    auto& layout = group.AddComponent<CenteredLayoutGroupBasedOnOrientation>();
    Engine::GameObject* children[2];
    for (int i = 0; i < 2; ++i) {
        children[i] = &world->CreateObject("Child" + std::to_string(i), &group);
        children[i]->AddRect() = {{0.5f, 0.5f}, {0.5f, 0.5f}, {-50, -50}, {50, 50}};
    }
    Frames(1);
    EXPECT_FALSE(layout.HorizontalOrientation());
    auto& placed = world->Service<Engine::InterfaceLayout>();
    auto first = placed.CanvasRectOf(*children[0]);
    auto second = placed.CanvasRectOf(*children[1]);
    // Both results are dereferenced below, so an empty one has to stop the test here.
    ASSERT_TRUE(first && second);
    EXPECT_FLOAT_EQ(first->x, second->x) << "one below the other";
    EXPECT_GT(first->y, second->y);
    EXPECT_FLOAT_EQ(first->Center().x, placed.CanvasRectOf(group)->Center().x) << "centred";

    world->GetScreen().SetOrientation(DeviceOrientation::LandscapeLeft);
    // Two frames bring the turn's message, and the third leaves the layout time to place the
    // children again.
    Frames(3);
    EXPECT_TRUE(layout.HorizontalOrientation());
    first = placed.CanvasRectOf(*children[0]);
    second = placed.CanvasRectOf(*children[1]);
    EXPECT_FLOAT_EQ(first->y, second->y) << "side by side";
    // The order of the children survives the turn: the first has the greater y in the column and
    // the smaller x in the row.
    EXPECT_LT(first->x, second->x);
}

// viewport is given in fractions of the screen, from 0 to 1.
struct ViewportCase {
    std::string name;
    int width;
    int height;
    Engine::Rect viewport;
};

class CameraAspectCases : public ScreenFitTest, public testing::WithParamInterface<ViewportCase> {};

TEST_P(CameraAspectCases, KeepTheCamerasPictureAtSixteenToNine) {
    const ViewportCase& c = GetParam();
    // Portrait is reported even on the wide screens; the expected viewports follow from width and
    // height alone.
    Hold(c.width, c.height, DeviceOrientation::Portrait);
    Engine::GameObject& object = world->CreateObject("Main Camera");
    auto& camera = object.AddComponent<Engine::Camera>();
    object.AddComponent<CameraAspect>();
    Frames(1);
    EXPECT_NEAR(camera.viewport.x, c.viewport.x, 1e-3f);
    EXPECT_NEAR(camera.viewport.y, c.viewport.y, 1e-3f);
    EXPECT_NEAR(camera.viewport.width, c.viewport.width, 1e-3f);
    EXPECT_NEAR(camera.viewport.height, c.viewport.height, 1e-3f);

    // The view keeps to it: the camera's centre in the middle of the viewport, its height the
    // viewport's.
    const Engine::CameraView view = Engine::CameraView::Of(*world);
    // The bars are equal on both sides, so the world's origin, where the camera stands, lands in
    // mid-screen however much is cut off.
    const Engine::Vector2 middle = view.WorldToScreen({0.0f, 0.0f});
    EXPECT_NEAR(middle.x, static_cast<float>(c.width) / 2, 0.01f);
    EXPECT_NEAR(middle.y, static_cast<float>(c.height) / 2, 0.01f);
    // A point one half-height above the centre meets the viewport's upper edge: for 1080 x 1920
    // that is 1920 x 0.6582, about 1263.75 pixels. The wider tolerance takes up the rounding of
    // the expected fractions to four decimals.
    EXPECT_NEAR(view.WorldToScreen({0.0f, camera.orthographicSize}).y,
                static_cast<float>(c.height) * (c.viewport.y + c.viewport.height), 0.05f);
}

// A tall screen keeps its width: 1080 x 9 / 16 is 607.5, which is 0.3164 of 1920, and half of the
// rest, 0.3418, is the y. A wide one keeps its height: 1080 x 16 / 9 is 1920, which is 0.75 of
// 2560, with 0.125 left on each side.
INSTANTIATE_TEST_SUITE_P(
    Screens, CameraAspectCases,
    testing::Values(ViewportCase{"Tall1080x1920", 1080, 1920, {0.0f, 0.3418f, 1.0f, 0.3164f}},
                    ViewportCase{"Wide2560x1080", 2560, 1080, {0.125f, 0.0f, 0.75f, 1.0f}},
                    ViewportCase{"Exactly16To9", 1920, 1080, {0.0f, 0.0f, 1.0f, 1.0f}}),
    [](const testing::TestParamInfo<ViewportCase>& param) { return param.param.name; });

TEST_F(ScreenFitTest, OrthoGivesTheMainCameraItsHalfHeight) {
    Engine::GameObject& object = world->CreateObject("Main Camera");
    auto& camera = object.AddComponent<Engine::Camera>();
    auto& aspect = object.AddComponent<CameraAspect>();
    aspect.orthographicSize = 7.5f;
    // Ortho acts at once; no frame runs before the camera's value is read.
    aspect.Ortho();
    EXPECT_EQ(camera.orthographicSize, 7.5f);
}

// scale is the whole local scale expected afterwards, with the offset already in it.
struct SpriteFitCase {
    std::string name;
    SpriteAspectFit::StretchDirection direction;
    Engine::Vector2 offset;
    Engine::Vector3 scale;
};

class SpriteFitCases : public ScreenFitTest, public testing::WithParamInterface<SpriteFitCase> {};

// 1080 x 1920 with a camera of half-height 5: the world shows 5.625 x 10; the sprite is 2 x 1.
TEST_P(SpriteFitCases, CoverTheVisibleWorldAtTheEndOfTheFirstFrame) {
    Hold(1080, 1920, DeviceOrientation::Portrait);
    world->CreateObject("Main Camera").AddComponent<Engine::Camera>();
    Engine::GameObject& object = world->CreateObject("Backdrop");
    // A z other than 1 shows that the fit leaves this axis as it was.
    object.SetLocalScale({1.0f, 1.0f, 3.0f});
    object.AddComponent<Engine::SpriteRenderer>().SetSize({2.0f, 1.0f});
    auto& fit = object.AddComponent<SpriteAspectFit>();
    // Direction and offset are set after the component is added but before the frame that applies
    // them.
    fit.stretchDirection = GetParam().direction;
    fit.offset = GetParam().offset;
    Frames(1);
    EXPECT_NEAR(object.LocalScale().x, GetParam().scale.x, 1e-4f);
    EXPECT_NEAR(object.LocalScale().y, GetParam().scale.y, 1e-4f);
    EXPECT_EQ(object.LocalScale().z, 3.0f);
}

// Both takes the width's factor, 5.625 / 2 = 2.8125, for both axes and not the height's 10 / 1.
// The offset is added to the scale, not to the size: Horizontal gives 2.8125 + 0.25 = 3.0625 and
// Vertical 10 - 1 = 9, each leaving the other axis at 1.
INSTANTIATE_TEST_SUITE_P(
    Directions, SpriteFitCases,
    testing::Values(SpriteFitCase{"Both",
                                  SpriteAspectFit::StretchDirection::Both,
                                  {},
                                  {2.8125f, 2.8125f, 3.0f}},
                    SpriteFitCase{"Horizontal",
                                  SpriteAspectFit::StretchDirection::Horizontal,
                                  {0.25f, 0.0f},
                                  {3.0625f, 1.0f, 3.0f}},
                    SpriteFitCase{"Vertical",
                                  SpriteAspectFit::StretchDirection::Vertical,
                                  {0.0f, -1.0f},
                                  {1.0f, 9.0f, 3.0f}}),
    [](const testing::TestParamInfo<SpriteFitCase>& param) { return param.param.name; });

class FitImageTest : public ScreenFitTest {
protected:
    // Builds an image centred in a parent that is itself centred on a canvas. The image is
    // returned switched off, so that a test can choose the direction before the component becomes
    // active; the test has to switch it on itself.
    FitImage& Fitted(Engine::Vector2 parentSize, Engine::Vector2 ownSize) {
        Engine::GameObject& canvas = world->CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddRect() = {{0, 0}, {1, 1}, {0, 0}, {0, 0}};
        Engine::GameObject& parent = world->CreateObject("Parent", &canvas);
        parent.AddRect() = {{0.5f, 0.5f}, {0.5f, 0.5f}, parentSize * -0.5f, parentSize * 0.5f};
        Engine::GameObject& own = world->CreateObject("Image", &parent);
        own.AddRect() = {{0.5f, 0.5f}, {0.5f, 0.5f}, ownSize * -0.5f, ownSize * 0.5f};
        own.SetLocalScale({1.0f, 1.0f, 4.0f});
        own.SetActive(false);
        return own.AddComponent<FitImage>();
    }
};

// The padding is added to the image's own height, not taken from the parent's: 800 / (380 + 10 +
// 10) = 2. No direction is set, so vertical is what the component starts with, and x takes the
// same factor.
TEST_F(FitImageTest, VerticalFitsTheParentsHeightWithThePadding) {
    FitImage& fit = Fitted({600.0f, 800.0f}, {100.0f, 380.0f});
    fit.Owner().SetActive(true);
    fit._padding.top = 10.0f;
    fit._padding.bottom = 10.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(fit.Owner().LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(fit.Owner().LocalScale().y, 2.0f);
    EXPECT_EQ(fit.Owner().LocalScale().z, 4.0f);
    // The fit has to start from the unscaled height each time; working from the scaled 760 would
    // give another factor on the next frame.
    Frames(3);
    EXPECT_FLOAT_EQ(fit.Owner().LocalScale().y, 2.0f) << "every frame, and stable";
}

TEST_F(FitImageTest, HorizontalFitsTheParentsWidthAndFollowsItsChanges) {
    FitImage& fit = Fitted({600.0f, 800.0f}, {100.0f, 380.0f});
    fit.stretchDirection = FitImage::StretchDirection::Horizontal;
    fit.Owner().SetActive(true);
    fit._padding.left = 25.0f;
    fit._padding.right = 25.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(fit.Owner().LocalScale().x, 4.0f);
    // With both anchors at the middle the size delta is the size itself, so the parent becomes 300
    // wide: 300 / (100 + 25 + 25) = 2, half of the 4 that 600 gave.
    fit.Owner().Parent()->Rect()->SetSizeDelta({300.0f, 800.0f});
    Frames(2);
    EXPECT_FLOAT_EQ(fit.Owner().LocalScale().x, 2.0f);
}

}  // namespace
