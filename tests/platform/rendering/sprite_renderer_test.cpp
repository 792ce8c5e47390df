/*
 * Draws sprites into the headless window and reads single pixels back to check fill, transform,
 * order, alpha, images and bounds. Shape makes an object with a coloured polygon or rectangle, and
 * Image makes one that shows a picture from the test's resources folder. A test then adjusts the
 * sprite or its owner, calls Draw and looks up world points with At, at ten pixels to the unit. A
 * Frame is a picture of one moment, so a change made after Draw needs another Draw to show.
 */
#include "platform/engine/rendering/sprite_renderer.h"

#include <gmock/gmock.h>

#include "tests/platform/rendering/rendering_fixture.h"

namespace RenderingTest {
namespace {

using Engine::SpriteRenderer;
using Engine::Vector2;

// Two halves, red on the left and green on the right, to tell flips and turns apart.
constexpr const char* kHalvesSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
    R"(<rect x="0" y="0" width="10" height="20" fill="#ff0000"/>)"
    R"(<rect x="10" y="0" width="10" height="20" fill="#00ff00"/></svg>)";

class SpriteRendererTest : public DrawingFixture {
protected:
    // An empty points list leaves the sprite to fill its size rectangle, which the tests passing
    // {} rely on.
    SpriteRenderer& Shape(const std::string& name, std::vector<Vector2> points, Engine::Color color,
                          int order = 0) {
        auto& sprite = Object(name).AddComponent<SpriteRenderer>();
        sprite.SetPoints(std::move(points));
        sprite.SetColor(color);
        sprite.SetSortingOrder(order);
        return sprite;
    }
    // The resource is named by its path below the folder without the extension: Sprites/Halves
    // stands for Sprites/Halves.svg.
    SpriteRenderer& Image(const std::string& resource, Vector2 size) {
        auto& sprite = Object("Image").AddComponent<SpriteRenderer>();
        sprite.SetSprite(resource);
        sprite.SetSize(size);
        return sprite;
    }
};

// An L: the square (0, 0)-(3, 3) without its top-right quarter (1.5, 1.5)-(3, 3).
const std::vector<Vector2> kLShape{{0, 0}, {3, 0}, {3, 1.5f}, {1.5f, 1.5f}, {1.5f, 3}, {0, 3}};

TEST_F(SpriteRendererTest, ConcavePolygonFillsItsArmsButNotItsNotch) {
    Shape("L", kLShape, kRedColor);
    const Sdl::Frame frame = Draw();
    // One sample for the corner of the L and one for each arm. The notch sample (2.5, 2.5) lies
    // beyond 1.5 on both axes, so a fill of the bounding box would paint it.
    EXPECT_EQ(At(frame, 0.5f, 0.5f), kRed);
    EXPECT_EQ(At(frame, 2.5f, 0.5f), kRed);
    EXPECT_EQ(At(frame, 0.5f, 2.5f), kRed);
    EXPECT_EQ(At(frame, 2.5f, 2.5f), kBackground);  // the notch
    EXPECT_EQ(At(frame, -0.5f, 0.5f), kBackground);
}

TEST_F(SpriteRendererTest, PolygonTurnsAndScalesWithItsObject) {
    SpriteRenderer& sprite = Shape("L", kLShape, kRedColor);
    sprite.Owner().SetLocalRotation(90.0f);  // the arms now point up and left
    // Turned by 90 degrees and halved, a point (x, y) of the L lands on (-y / 2, x / 2). The right
    // arm's (2.5, 0.5) goes to (-0.25, 1.25) and the notch's (2.5, 2.5) to (-1.25, 1.25).
    sprite.Owner().SetLocalScale({0.5f, 0.5f, 1.0f});
    const Sdl::Frame frame = Draw();
    EXPECT_EQ(At(frame, -0.25f, 0.25f), kRed);
    EXPECT_EQ(At(frame, -0.25f, 1.25f), kRed);
    EXPECT_EQ(At(frame, -1.25f, 0.25f), kRed);
    EXPECT_EQ(At(frame, -1.25f, 1.25f), kBackground);  // the notch
    EXPECT_EQ(At(frame, 0.25f, 0.25f), kBackground);   // where the unturned L would be
}

TEST_F(SpriteRendererTest, WithoutPointsTheSizeRectangleIsFilled) {
    SpriteRenderer& sprite = Shape("Box", {}, kGreenColor);
    // The rectangle is centred on the object, so it reaches 2 to either side and 1 up and down; y
    // = 1.3 is just above it.
    sprite.SetSize({4.0f, 2.0f});
    const Sdl::Frame frame = Draw();
    EXPECT_EQ(At(frame, 1.8f, 0.8f), kGreen);
    EXPECT_EQ(At(frame, -1.8f, -0.8f), kGreen);
    EXPECT_EQ(At(frame, 0.0f, 1.3f), kBackground);
}

// The sorting orders of the red and the blue square, and the colour expected where they overlap.
struct OrderCase {
    int first;
    int second;
    Sdl::Colour onTop;
};

class SortingOrderTest : public SpriteRendererTest,
                         public ::testing::WithParamInterface<OrderCase> {};

// Both squares cover the same ground, so the pixel at the origin shows whichever was drawn last.
// Orders -3 and -4 leave red on top because -3 is the higher; 2 and 2 are a tie, which goes to
// blue as the second object made.
TEST_P(SortingOrderTest, HigherOrderDrawsOnTopAndTiesGoToTheLaterObject) {
    const std::vector<Vector2> square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    Shape("First", square, kRedColor, GetParam().first);
    Shape("Second", square, kBlueColor, GetParam().second);
    EXPECT_EQ(At(Draw(), 0.0f, 0.0f), GetParam().onTop);
}

INSTANTIATE_TEST_SUITE_P(Orders, SortingOrderTest,
                         ::testing::Values(OrderCase{5, 1, kRed}, OrderCase{1, 5, kBlue},
                                           OrderCase{-3, -4, kRed}, OrderCase{2, 2, kBlue}));

TEST_F(SpriteRendererTest, AlphaBlendsOverWhatIsBehind) {
    // Half of 255 over the black background is 127.5, so the comparison leaves room for rounding.
    // No size is set, so the sprite's default rectangle has to cover the origin.
    Shape("Box", {}, kRedColor).SetAlpha(0.5f);
    EXPECT_THAT(At(Draw(), 0.0f, 0.0f), NearColour(Sdl::Colour{128, 0, 0, 255}));
}

TEST_F(SpriteRendererTest, ImageCoversItsSizeCentredOnThePivot) {
    folder.Write("Sprites/Halves.svg", kHalvesSvg);
    SpriteRenderer& sprite = Image("Sprites/Halves", {4.0f, 2.0f});
    // With its centre at (1, 1) the image spans x from -1 to 3 and y from 0 to 2, and the colours
    // change at x = 1. The square picture is stretched to 4 x 2 rather than fitted into it.
    sprite.Owner().SetPosition({1.0f, 1.0f, 0.0f});
    const Sdl::Frame frame = Draw();
    EXPECT_EQ(At(frame, -0.8f, 1.0f), kRed);
    EXPECT_EQ(At(frame, 2.8f, 1.0f), kGreen);
    EXPECT_EQ(At(frame, 1.0f, 2.3f), kBackground);
    EXPECT_EQ(At(frame, -1.3f, 1.0f), kBackground);
}

TEST_F(SpriteRendererTest, ImageTurnsAndFlips) {
    folder.Write("Sprites/Halves.svg", kHalvesSvg);
    SpriteRenderer& sprite = Image("Sprites/Halves", {4.0f, 2.0f});
    sprite.Owner().SetLocalRotation(90.0f);  // the left half now lies below
    Sdl::Frame frame = Draw();
    EXPECT_EQ(At(frame, 0.0f, -1.5f), kRed);
    EXPECT_EQ(At(frame, 0.0f, 1.5f), kGreen);
    // The flip works along the image's own x axis, before the turn. On screen that axis now points
    // up, so red and green swap top and bottom.
    sprite.SetFlip(true, false);
    frame = Draw();
    EXPECT_EQ(At(frame, 0.0f, -1.5f), kGreen);
    EXPECT_EQ(At(frame, 0.0f, 1.5f), kRed);
}

TEST_F(SpriteRendererTest, MissingImageShowsThePlaceholderAndWarnsOnce) {
    Sdl::WarningCapture warnings;
    Image("Sprites/Nowhere", {4.0f, 4.0f});
    Sdl::Frame frame;
    // Draws three times, so that a warning given on each draw would be counted three times.
    for (int i = 0; i < 3; ++i) frame = Draw();
    constexpr Sdl::Colour kMagenta{255, 0, 255, 255};
    int magenta = 0;
    // Walks eight points down the diagonal from the upper left, x = -1.9 to 1.6. The placeholder
    // also has black squares, which look like the background, so only magenta proves that it is
    // there, and one hit is enough.
    for (float x = -1.9f; x < 2.0f; x += 0.5f) magenta += At(frame, x, -x) == kMagenta ? 1 : 0;
    EXPECT_GT(magenta, 0);
    EXPECT_EQ(At(frame, 2.5f, 0.0f), kBackground);
    EXPECT_EQ(warnings.Count("Nowhere"), 1);
}

TEST_F(SpriteRendererTest, BoundsFollowTheTransform) {
    SpriteRenderer& sprite = Shape("Box", {}, kRedColor);
    sprite.SetSize({2.0f, 4.0f});
    sprite.Owner().SetPosition({1.0f, 1.0f, 0.0f});
    sprite.Owner().SetLocalRotation(90.0f);
    // The 2 x 4 box turned by 90 degrees is 4 wide and 2 high round (1, 1), so its lower-left
    // corner is (-1, 0). The tolerance takes up the rounding of the rotation.
    const Engine::Rect inWorld = sprite.WorldBounds();
    EXPECT_NEAR(inWorld.x, -1.0f, 1e-4f);
    EXPECT_NEAR(inWorld.y, 0.0f, 1e-4f);
    EXPECT_NEAR(inWorld.width, 4.0f, 1e-4f);
    EXPECT_NEAR(inWorld.height, 2.0f, 1e-4f);
    // In the window y runs downward, so the rectangle starts at the world's top-left corner (-1,
    // 2): 50 - 10 = 40 and 50 - 20 = 30.
    const auto inWindow = sprite.WindowBounds(Engine::CameraView::Of(*world));
    ASSERT_TRUE(inWindow.has_value());
    EXPECT_NEAR(inWindow->x, 40.0f, 1e-3f);  // window pixels, from the top-left corner
    EXPECT_NEAR(inWindow->y, 30.0f, 1e-3f);
    EXPECT_NEAR(inWindow->width, 40.0f, 1e-3f);
    EXPECT_NEAR(inWindow->height, 20.0f, 1e-3f);
}

}  // namespace
}  // namespace RenderingTest
