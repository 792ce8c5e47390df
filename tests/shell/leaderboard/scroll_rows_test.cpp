// The leaderboard's tall list of rows: rows stacked from the top of the view, moved by a drag
// or the wheel through the real gesture system, never past the first or the last row.
#include "shell/leaderboard/scroll_rows.h"

#include <gtest/gtest.h>

#include "platform/engine/ui/image.h"
#include "tests/platform/ui/ui_fixture.h"

namespace UiTest {
namespace {

// A view 600 wide and 400 tall in the middle of the window, with five rows of 100 (a list
// 14 + 5 * 100 + 4 * 10 + 14 = 568 tall, so 168 of it out of sight).
class ScrollingRows : public InterfaceTest {
protected:
    void SetUp() override {
        Engine::GameObject& view = Box("View", canvas, {0.5f, 0.5f}, {600, 400});
        view.AddComponent<Engine::Image>();
        rows = &view.AddComponent<ScrollRows>();
        content = &world->CreateObject("Content", &view);
        for (int i = 0; i < 5; ++i) AddRow(100);
        world->Frame();
    }
    Engine::GameObject& AddRow(float height) {
        Engine::GameObject& row = Element("Row" + std::to_string(content->ChildCount()), *content,
                                          {0, 1}, {1, 1}, {0, -height}, {0, 0});
        row.AddComponent<Engine::Image>();
        return row;
    }
    [[nodiscard]] float TopOf(int row) {
        return ScreenRect(*content->Child(static_cast<std::size_t>(row))).y - ScreenRect(*View()).y;
    }
    [[nodiscard]] Engine::GameObject* View() const { return world->Find("View"); }
    void Wheel(float notches) {
        Send(Input::WheelTurned{CentreOf(*View()), notches, now});
        world->Frame();
    }

    Engine::GameObject& canvas = MakeCanvas();
    ScrollRows* rows = nullptr;
    Engine::GameObject* content = nullptr;
};

TEST_F(ScrollingRows, RowsStackFromTheTopAcrossTheViewLessThePadding) {
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(TopOf(i), 14.0f + 110.0f * static_cast<float>(i));
    const Engine::Rect row = ScreenRect(*content->Child(2));
    EXPECT_FLOAT_EQ(row.width, 572.0f);
    EXPECT_FLOAT_EQ(row.height, 100.0f);
    EXPECT_FLOAT_EQ(row.x - ScreenRect(*View()).x, 14.0f);
}

TEST_F(ScrollingRows, ADragUpShowsTheLaterRowsAndStopsAtTheLast) {
    const Engine::Vector2 centre = CentreOf(*View());
    Drag(centre, {centre.x, centre.y - 100}, 10);  // window y grows downwards
    EXPECT_FLOAT_EQ(rows->Scroll(), 100.0f);
    EXPECT_FLOAT_EQ(TopOf(0), -86.0f);
    Drag(centre, {centre.x, centre.y - 150}, 10);
    EXPECT_FLOAT_EQ(rows->Scroll(), 168.0f) << "the last row's bottom stays at the view's";
    Drag(centre, {centre.x, centre.y + 400}, 10);
    EXPECT_FLOAT_EQ(rows->Scroll(), 0.0f) << "nor does the first row come down off the top";
}

TEST_F(ScrollingRows, AWheelNotchMovesByItsDistanceWithinTheRows) {
    Wheel(-1.0f);
    EXPECT_FLOAT_EQ(rows->Scroll(), 120.0f);
    Wheel(-1.0f);
    EXPECT_FLOAT_EQ(rows->Scroll(), 168.0f);
    Wheel(1.0f);
    EXPECT_FLOAT_EQ(rows->Scroll(), 48.0f);
    Wheel(1.0f);
    EXPECT_FLOAT_EQ(rows->Scroll(), 0.0f);
}

TEST_F(ScrollingRows, RowsTakenAwayLeaveNoGapBelowTheLast) {
    rows->SetScroll(168.0f);
    world->Frame();
    for (int i = 4; i >= 2; --i) world->Destroy(*content->Child(static_cast<std::size_t>(i)));
    world->Frame();
    EXPECT_FLOAT_EQ(rows->Scroll(), 0.0f) << "two rows fit the view";
    EXPECT_FLOAT_EQ(TopOf(0), 14.0f);
}

TEST_F(ScrollingRows, RowsKeepTheirOwnHeights) {
    AddRow(40);
    world->Frame();
    EXPECT_FLOAT_EQ(TopOf(5), 14.0f + 5 * 110.0f);
    EXPECT_FLOAT_EQ(ScreenRect(*content->Child(5)).height, 40.0f);
    rows->SetScroll(1000.0f);
    EXPECT_FLOAT_EQ(rows->Scroll(), 218.0f);
}

}  // namespace
}  // namespace UiTest
