/*
 * Checks how anchors, offsets, pivots, scales and canvas scaling turn into rectangles and object
 * positions. Three spaces are compared: canvas units with y upwards (CanvasRectOf), window pixels
 * with y downwards (ScreenRectOf), and object positions, which a frame's layout pass writes in
 * canvas units at the pivot. The scale factor, in pixels per unit, links the first two. Tests
 * build a small tree on a canvas, then query the layout directly or run frames first where
 * positions or components must update.
 */
#include "platform/engine/ui/fit_in_parent.h"
#include "ui_fixture.h"

namespace UiTest {
namespace {

using Engine::Rect;
using Engine::Vector2;

struct ScalerCase {
    int width;
    int height;
    // 0 follows the width ratio, 1 the height ratio, and values between blend the two.
    float match;
    float scale;
};

class CanvasScaler : public InterfaceTest, public ::testing::WithParamInterface<ScalerCase> {};

// Dividing the window by the scale gives the canvas size in units, and multiplying back must cover
// the window exactly. At 1920 x 1080 with match 1 the canvas is 3413.3 x 1920 units.
TEST_P(CanvasScaler, TheCanvasCoversTheWindowInReferenceUnits) {
    const ScalerCase& c = GetParam();
    world->GetScreen().Resize(c.width, c.height);
    Engine::GameObject& canvas = MakeCanvas();
    canvas.GetComponent<Engine::Canvas>()->SetScaler(true, {1080, 1920}, c.match);
    Engine::GameObject& full = Element("Full", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});

    EXPECT_NEAR(Layout().ScaleFactorOf(full), c.scale, 1e-4);
    ExpectRect(*Layout().CanvasRectOf(full), {0, 0, c.width / c.scale, c.height / c.scale}, 0.05f);
    ExpectRect(ScreenRect(full), {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)},
               0.05f);
}

// The landscape case at 0.5 fixes the kind of blend: the ratios 1.778 and 0.5625 have a geometric
// mean of 1, while a plain average would give 1.17.
INSTANTIATE_TEST_SUITE_P(PortraitAndLandscape, CanvasScaler,
                         ::testing::Values(ScalerCase{1080, 1920, 0.0f, 1.0f},
                                           ScalerCase{1080, 1920, 0.5f, 1.0f},
                                           ScalerCase{1080, 1920, 1.0f, 1.0f},
                                           ScalerCase{1920, 1080, 0.0f, 1920.0f / 1080.0f},
                                           ScalerCase{1920, 1080, 0.5f, 1.0f},
                                           ScalerCase{1920, 1080, 1.0f, 1080.0f / 1920.0f},
                                           ScalerCase{540, 960, 0.5f, 0.5f}));

// A zero size on either side gives no usable ratio, so the result is 1. A match of -3 acts as 0
// and yields the width ratio 2160 / 1080 = 2; a match of 7 acts as 1 and yields the height ratio
// 1.
TEST(CanvasScaleFactor, FallsBackToOnePixelPerUnitForEmptySizesAndClampsTheMatch) {
    EXPECT_FLOAT_EQ(Engine::CanvasScaleFactor({0, 0}, {1080, 1920}, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(Engine::CanvasScaleFactor({1080, 1920}, {0, 1920}, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(Engine::CanvasScaleFactor({2160, 1920}, {1080, 1920}, -3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Engine::CanvasScaleFactor({2160, 1920}, {1080, 1920}, 7.0f), 1.0f);
}

TEST_F(InterfaceTest, AWindowWithoutScalingHasOnePixelPerUnit) {
    world->GetScreen().Resize(1920, 1080);
    Engine::GameObject& canvas = MakeCanvas();
    canvas.GetComponent<Engine::Canvas>()->SetScaler(false, {1080, 1920}, 0.0f);
    ExpectRect(*Layout().CanvasRectOf(canvas), {0, 0, 1920, 1080});
}

// Landscape against the portrait reference, matched on height: 0.5625 pixels per unit, and
// the canvas is 3413.3 x 1920 units.
class LandscapeLayout : public InterfaceTest {
protected:
    static constexpr float kScale = 1080.0f / 1920.0f;
    // The canvas below already exists when this body runs, because member initialisers come before
    // the constructor body.
    LandscapeLayout() {
        world->GetScreen().Resize(1920, 1080);
        canvas.GetComponent<Engine::Canvas>()->SetScaler(true, {1080, 1920}, 1.0f);
    }
    Engine::GameObject& canvas = MakeCanvas();
};

TEST_F(LandscapeLayout, AnchorsAndOffsetsPlaceRectanglesInWindowPixels) {
    // Pinned 100 units in from the top-right corner, 200 x 100 units.
    auto& corner = Element("Corner", canvas, {1, 1}, {1, 1}, {-300, -200}, {-100, -100});
    // Offsets count upwards from the anchor and window pixels downwards, so the top edge, 100
    // units below the canvas top, lands at y = 56.25. The left edge is 1920 - 168.75 = 1751.25.
    ExpectRect(ScreenRect(corner), {1920 - 300 * kScale, 100 * kScale, 200 * kScale, 100 * kScale});

    // Stretched with 10-unit insets, and a bar along its bottom half-way across.
    auto& inset = Element("Inset", canvas, {0, 0}, {1, 1}, {10, 10}, {-10, -10});
    ExpectRect(ScreenRect(inset),
               {10 * kScale, 10 * kScale, 1920 - 20 * kScale, 1080 - 20 * kScale});
    auto& bar = Element("Bar", inset, {0.5f, 0}, {1, 0}, {0, 0}, {0, 40});
    const Rect insetUnits = *Layout().CanvasRectOf(inset);
    // In canvas units the bar shares the inset's y, as both are measured from the bottom. In the
    // window its top lies 10 + 40 = 50 units above the lower edge, hence 1080 - 50 * kScale.
    ExpectRect(*Layout().CanvasRectOf(bar),
               {insetUnits.x + insetUnits.width / 2, insetUnits.y, insetUnits.width / 2, 40});
    ExpectRect(ScreenRect(bar), {10 * kScale + (1920 - 20 * kScale) / 2, 1080 - 50 * kScale,
                                 (1920 - 20 * kScale) / 2, 40 * kScale});
}

TEST_F(LandscapeLayout, TheLayoutPassPutsInterfaceObjectsAtTheirPivotsAndLeavesTheWorldAlone) {
    auto& box = Box("Box", canvas, {0.5f, 0.5f}, {200, 100});
    // Moving the pivot to the top-left corner changes the reported position, not the rectangle:
    // the child, anchored to the bottom-right corner, is still expected 100 units right of the
    // centre and 50 below it.
    box.Rect()->pivot = {0, 1};
    auto& child = Box("Child", box, {1, 0}, {10, 10});
    auto& piece = world->CreateObject("Piece");
    piece.SetPosition({3, 4, 5});
    world->Frame();

    const float centreX = 1920 / kScale / 2;
    EXPECT_NEAR(box.Position().x, centreX - 100, 0.01);
    EXPECT_NEAR(box.Position().y, 960 + 50, 0.01);
    EXPECT_NEAR(child.Position().x, centreX + 100, 0.01) << "the child's pivot is its centre";
    EXPECT_NEAR(child.Position().y, 960 - 50, 0.01);
    EXPECT_EQ(piece.Position(), (Engine::Vector3{3, 4, 5}));
    EXPECT_FALSE(Layout().ScreenRectOf(piece).has_value());
}

TEST_F(InterfaceTest, LocalScaleScalesARectangleAndItsChildrenAboutThePivot) {
    auto& canvas = MakeCanvas();
    auto& box = Box("Box", canvas, {0.5f, 0.5f}, {200, 100});
    auto& child = Element("Child", box, {0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
    box.SetLocalScale({2, 2, 1});
    // Unscaled, the box is 200 x 100 at (440, 910). Doubling it about its centre (540, 960) moves
    // the corner to (340, 860), and the child keeps the left half.
    ExpectRect(ScreenRect(box), {340, 860, 400, 200});
    ExpectRect(ScreenRect(child), {340, 860, 200, 200});
    box.Rect()->pivot = {0, 0};  // about its bottom-left corner: it grows up and right
    ExpectRect(ScreenRect(box), {440, 810, 400, 200});
}

TEST_F(InterfaceTest, ABlockTooBigForItsParentShrinksEvenlyToFitButNeverGrows) {
    // 1080 x 1920 window: a 900 x 600 room holding an 800 x 800 block, 20 units kept free.
    Engine::GameObject& room = Box("Room", MakeCanvas(), {0.5f, 0.5f}, {900, 600});
    Engine::GameObject& block = Box("Block", room, {0.5f, 0.5f}, {800, 800});
    // The free space is 860 x 560, so the smaller ratio, 560 / 800 = 0.7, sets both sides to 560.
    block.AddComponent<Engine::FitInParent>().SetMargin(20);
    world->Frame();
    world->Frame();
    ExpectRect(ScreenRect(block), {540 - 280, 960 - 280, 560, 560}, 0.05f);

    // The room becomes 1200 x 1200. Both calls must reach the rectangle the room already has,
    // since each sets one half of its size. The ratio would now be 1160 / 800 = 1.45, but growth
    // stops at 1.
    room.AddRect().offsetMin = {-600, -600};
    room.AddRect().offsetMax = {600, 600};
    world->Frame();
    world->Frame();
    // Room enough: its own size again.
    ExpectRect(ScreenRect(block), {540 - 400, 960 - 400, 800, 800}, 0.05f);
}

TEST_F(InterfaceTest, ANestedCanvasIsLaidOutInsideItsParentAndSortsOnItsOwn) {
    auto& outer = MakeCanvas("Outer", 3);
    auto& panel = Box("Panel", outer, {0.5f, 0.5f}, {500, 500});
    // No rectangle is set on the nested canvas, yet it must fill the panel, which covers (290,
    // 710) to (790, 1210).
    auto& inner = world->CreateObject("Inner", &panel);
    inner.AddComponent<Engine::Canvas>().SetSortingOrder(9);
    auto& label = Box("Label", inner, {0, 1}, {100, 100});
    ExpectRect(ScreenRect(inner), ScreenRect(panel));
    ExpectRect(ScreenRect(label), {240, 660, 100, 100});  // centred on the panel's top-left corner
    EXPECT_EQ(Engine::Canvas::RootOf(label), outer.GetComponent<Engine::Canvas>());
    EXPECT_EQ(Engine::Canvas::NearestOf(label), inner.GetComponent<Engine::Canvas>());
}

}  // namespace
}  // namespace UiTest
