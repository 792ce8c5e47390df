/*
 * Checks where row, column and grid groups put their children inside a padded panel. A test adds a
 * group to the shared panel, creates children, then asks for a child's window rectangle, which
 * runs the layout pass first. Expected values are window pixels with y growing downwards; no
 * scaler is set, so one unit is one pixel. The padded area starts at (50, 690) and measures 970 x
 * 530, and the expected positions are worked out from it.
 */
#include "platform/engine/ui/layout_group.h"

#include "ui_fixture.h"

namespace UiTest {
namespace {

using Engine::Rect;
using Engine::TextAnchor;

// A 1000 x 600 panel whose top-left corner is at window (40, 660), with padding 10 left,
// 20 right, 30 top and 40 bottom.
class LayoutGroups : public InterfaceTest {
protected:
    // Must stay above the panel: members are initialised in declaration order, and the panel is
    // created as a child of this canvas.
    Engine::GameObject& canvas = MakeCanvas();
    Engine::GameObject& panel = Box("Panel", canvas, {0.5f, 0.5f}, {1000, 600});

    template <class Group>
    Group& AddGroup() {
        auto& group = panel.AddComponent<Group>();
        group.SetPadding(10, 20, 30, 40);
        return group;
    }
    Engine::GameObject& Child(const std::string& name, Engine::Vector2 size) {
        return Box(name, panel, {0.5f, 0.5f}, size);
    }
    // Runs the pass on demand, so a test can add children and read a result without a frame. The
    // name must exist, since the result of Find is dereferenced unchecked.
    Rect Placed(const std::string& name) {
        Layout().Run();
        return ScreenRect(*world->Find(name));
    }
};

TEST_F(LayoutGroups, ARowPlacesChildrenLeftToRightWithSpacingAndAlignsThemAcross) {
    auto& row = AddGroup<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(5);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    Child("A", {100, 50});
    Child("B", {200, 100});
    // An inactive child takes no room and no spacing. If it counted, the block would be 305 + 5 +
    // 999 wide and A and B would move.
    Child("Hidden", {999, 999}).SetActive(false);
    // Block 305 x 100, centred in the 970 x 530 padded area.
    const float left = 40 + 10 + (970 - 305) / 2.0f;
    const float top = 660 + 30 + (530 - 100) / 2.0f;
    ExpectRect(Placed("A"), {left, top + 25, 100, 50});
    ExpectRect(Placed("B"), {left + 105, top, 200, 100});
}

TEST_F(LayoutGroups, AColumnThatControlsSizesSharesItsHeightAndFillsItsWidth) {
    auto& column = AddGroup<Engine::VerticalLayoutGroup>();
    column.SetSpacing(10);
    column.SetChildControl(true, true);
    Child("A", {1, 1});
    Child("B", {1, 1});
    // Two children share 530 less one gap of 10, so 260 each: A covers 690 to 950 and B 960 to
    // 1220, the bottom of the padded area. Their own 1 x 1 size plays no part.
    const float each = (530 - 10) / 2.0f;
    ExpectRect(Placed("A"), {50, 690, 970, each});
    ExpectRect(Placed("B"), {50, 690 + each + 10, 970, each});
}

TEST_F(LayoutGroups, AColumnAlignedLowerRightStacksFromTheBottomRightCorner) {
    auto& column = AddGroup<Engine::VerticalLayoutGroup>();
    column.SetChildAlignment(TextAnchor::LowerRight);
    Child("A", {100, 50});
    Child("B", {300, 50});
    const float right = 40 + 1000 - 20;
    const float bottom = 660 + 600 - 40;
    // The block is 100 high and ends at 1220, so A, the first child, starts at 1120 and B at 1170.
    // Their right edges meet at 1060 although their widths differ.
    ExpectRect(Placed("A"), {right - 100, bottom - 100, 100, 50});
    ExpectRect(Placed("B"), {right - 300, bottom - 50, 300, 50});
}

struct GridCase {
    const char* name;
    Engine::GridConstraint constraint;
    int count;
    Engine::GridAxis axis;
    int fifthColumn;  // where the fifth of seven children lands
    int fifthRow;
};

class Grids : public LayoutGroups, public ::testing::WithParamInterface<GridCase> {};

// The fifth child is Cell4, as names count from 0. Columns are 200 + 10 apart and rows 100 + 20,
// so column 1, row 1 lies at (260, 810).
TEST_P(Grids, CellsFillFromTheUpperLeftCorner) {
    const GridCase& c = GetParam();
    auto& grid = AddGroup<Engine::GridLayoutGroup>();
    grid.SetCells({200, 100}, {10, 20});
    grid.SetConstraint(c.constraint, c.count);
    grid.SetStartAxis(c.axis);
    for (int i = 0; i < 7; ++i) Child("Cell" + std::to_string(i), {5, 5});
    ExpectRect(Placed("Cell4"),
               {50.0f + 210.0f * c.fifthColumn, 690.0f + 120.0f * c.fifthRow, 200, 100});
}

// On the vertical axis a column is filled before the next starts. With two rows, index 4 lands in
// column 4 / 2 = 2, row 0. Seven children in three columns need three rows, so index 4 lands in
// column 1, row 1.
INSTANTIATE_TEST_SUITE_P(Constraints, Grids,
                         ::testing::Values(
                             // 970 units fit four columns of 200 with spacing 10.
                             GridCase{"Flexible", Engine::GridConstraint::Flexible, 0,
                                      Engine::GridAxis::Horizontal, 0, 1},
                             GridCase{"ThreeColumns", Engine::GridConstraint::FixedColumnCount, 3,
                                      Engine::GridAxis::Horizontal, 1, 1},
                             GridCase{"TwoRowsByColumns", Engine::GridConstraint::FixedRowCount, 2,
                                      Engine::GridAxis::Vertical, 2, 0},
                             GridCase{"ThreeColumnsByColumns",
                                      Engine::GridConstraint::FixedColumnCount, 3,
                                      Engine::GridAxis::Vertical, 1, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LayoutGroups, AGridCentresItsBlockAndPlacesBeforeGrandchildrenAreLaidOut) {
    auto& grid = AddGroup<Engine::GridLayoutGroup>();
    grid.SetCells({200, 100}, {0, 0});
    grid.SetConstraint(Engine::GridConstraint::FixedColumnCount, 2);
    grid.SetChildAlignment(TextAnchor::MiddleCenter);
    Child("A", {5, 5});
    auto& b = Child("B", {5, 5});
    // Stretched over B with no insets, so its rectangle is right only if the grid has already
    // resized B from 5 x 5 to 200 x 100.
    auto& label = Element("Label", b, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    world->Frame();
    const float left = 50 + (970 - 400) / 2.0f;
    const float top = 690 + (530 - 100) / 2.0f;
    ExpectRect(ScreenRect(label), {left + 200, top, 200, 100});
    EXPECT_NEAR(label.Position().x, left + 300, 0.01)
        << "positions come from the placed rectangles";
}

}  // namespace
}  // namespace UiTest
