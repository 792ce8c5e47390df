/*
 * Draws lines into a frame and probes single points to see which are covered. Line builds a red
 * line on a new object, a test adjusts it, and Draw and At read back the colour at a world
 * position. The probes lie a little to either side of the expected edge, so they hold without
 * depending on exact edge pixels. The last tests check how positions are stored and the bounds in
 * window pixels.
 */
#include "platform/engine/rendering/line_renderer.h"

#include <gmock/gmock.h>

#include <vector>

#include "tests/platform/rendering/rendering_fixture.h"

namespace RenderingTest {
namespace {

using Engine::LineRenderer;
using Engine::Vector3;

class LineRendererTest : public DrawingFixture {
protected:
    LineRenderer& Line(std::vector<Vector3> positions, float width) {
        auto& line = Object("Line").AddComponent<LineRenderer>();
        line.SetPositions(positions);
        line.SetWidth(width);
        line.SetColor(kRedColor);
        return line;
    }
};

struct WidthCase {
    // Half of this lies on each side: width 1 reaches 0.5, so 0.35 is covered and 0.65 is not.
    float width;
    float offset;  // from the line's middle, across it
    bool covered;
};

// The fixture is already a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class LineWidthTest : public LineRendererTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(LineWidthTest, CoversHalfItsWidthOnEachSide) {
    Line({{-3, 0}, {3, 0}}, GetParam().width);
    const Sdl::Frame frame = Draw();
    const Sdl::Colour expected = GetParam().covered ? kRed : kBackground;
    EXPECT_EQ(At(frame, 0.0f, GetParam().offset), expected);
    EXPECT_EQ(At(frame, 0.0f, -GetParam().offset), expected);
}

INSTANTIATE_TEST_SUITE_P(Widths, LineWidthTest,
                         ::testing::Values(WidthCase{1.0f, 0.35f, true},
                                           WidthCase{1.0f, 0.65f, false},
                                           WidthCase{2.0f, 0.65f, true},
                                           WidthCase{2.0f, 1.25f, false}));

TEST_F(LineRendererTest, LocalPositionsFollowTheObjectButTheWidthDoesNotScale) {
    LineRenderer& line = Line({{0, 0}, {1, 0}}, 0.4f);
    line.SetUseWorldSpace(false);
    line.Owner().SetPosition({1, 1, 0});
    // The ends land at (1, 1) and (3, 1). Unscaled, the width of 0.4 covers y from 0.8 to 1.2;
    // doubled, it would reach 1.4 and cover the probe at 1.35.
    line.Owner().SetLocalScale({2, 2, 1});
    const Sdl::Frame frame = Draw();
    EXPECT_EQ(At(frame, 2.5f, 1.1f), kRed);
    EXPECT_EQ(At(frame, 2.5f, 1.35f), kBackground);
    EXPECT_EQ(At(frame, 0.5f, 0.0f), kBackground);  // where world positions would draw
    EXPECT_FLOAT_EQ(line.WorldPosition(1).x, 3.0f);
    EXPECT_FLOAT_EQ(line.WorldPosition(1).y, 1.0f);
}

TEST_F(LineRendererTest, CornersAreFilledOutsideAndNotInside) {
    Line({{-3, 0}, {0, 0}, {0, 3}}, 1.0f);
    const Sdl::Frame frame = Draw();
    // Neither segment's own strip reaches this point: one ends at x = 0, the other starts at y =
    // 0. Only the join can fill it.
    EXPECT_EQ(At(frame, 0.35f, -0.35f), kRed);  // the outer corner of the bend
    EXPECT_EQ(At(frame, -1.5f, 1.5f), kBackground);
    EXPECT_EQ(At(frame, 0.7f, -0.7f), kBackground);
}

TEST_F(LineRendererTest, RepeatedPositionsDrawAsOne) {
    // A repeated position makes a segment of no length, which has no direction to widen across.
    Line({{-3, 0}, {-3, 0}, {3, 0}, {3, 0}}, 1.0f);
    const Sdl::Frame frame = Draw();
    EXPECT_EQ(At(frame, -2.5f, 0.3f), kRed);
    EXPECT_EQ(At(frame, 2.5f, -0.3f), kRed);
}

TEST_F(LineRendererTest, OnlyALoopClosesTheOutline) {
    LineRenderer& line = Line({{-3, -3}, {3, -3}, {3, 3}, {-3, 3}}, 0.6f);
    // The left side runs from the last position back to the first, so it is missing until the line
    // loops.
    EXPECT_EQ(At(Draw(), -3.0f, 0.0f), kBackground);
    line.SetLoop(true);
    const Sdl::Frame frame = Draw();
    EXPECT_EQ(At(frame, -3.0f, 0.0f), kRed);
    EXPECT_EQ(At(frame, 0.0f, 0.0f), kBackground);
}

TEST_F(LineRendererTest, PositionsAreSetOneByOneAfterACount) {
    LineRenderer& line = Line({}, 1.0f);
    line.SetPositionCount(2);
    line.SetPosition(0, {-3, 2});
    line.SetPosition(1, {3, 2});
    line.SetPosition(2, {9, 9});  // beyond the count: ignored
    EXPECT_EQ(line.PositionCount(), 2);
    EXPECT_EQ(line.GetPosition(1), (Vector3{3, 2}));
    EXPECT_EQ(line.GetPosition(5), Vector3{});
    EXPECT_EQ(At(Draw(), 0.0f, 2.0f), kRed);
    line.SetPositionCount(1);  // a single point draws nothing
    EXPECT_EQ(At(Draw(), -3.0f, 2.0f), kBackground);
}

TEST_F(LineRendererTest, BoundsIncludeTheWidth) {
    LineRenderer& line = Line({{-3, 0}, {3, 1}}, 1.0f);
    const auto bounds = line.WindowBounds(Engine::CameraView::Of(*world));
    ASSERT_TRUE(bounds.has_value());
    // The window shows 10 pixels a unit with the origin at (50, 50) and y downwards. Half the
    // width widens the box to x -3.5 and y 1.5, giving 50 - 35 = 15 and 50 - 15 = 35.
    EXPECT_FLOAT_EQ(bounds->x, 15.0f);
    EXPECT_FLOAT_EQ(bounds->y, 35.0f);
    EXPECT_FLOAT_EQ(bounds->width, 70.0f);
    EXPECT_FLOAT_EQ(bounds->height, 20.0f);
}

}  // namespace
}  // namespace RenderingTest
