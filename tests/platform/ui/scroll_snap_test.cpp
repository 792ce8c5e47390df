/*
 * Drives a paged scroll view through raw pointer and wheel events and checks the chosen page, the
 * scroll position and the reported page changes. Build makes the view with four pages and starts
 * recording changes; it must run first in a test, as the snap pointer is null until then. The
 * current page switches as soon as a drag ends or a page is requested, while the scroll position,
 * counted in pages, catches up over the following frames. Settle runs those frames before a
 * resting position is compared.
 */
#include "platform/engine/ui/scroll_snap.h"

#include <gmock/gmock.h>

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/page_turner.h"
#include "ui_fixture.h"

namespace UiTest {
namespace {

using ::testing::ElementsAre;

// A view over the whole 1080 x 1920 window with four pages.
class ScrollSnaps : public InterfaceTest {
protected:
    void Build(Engine::ScrollDirection direction) {
        auto& view = Element("View", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        view.AddComponent<Engine::Image>();
        auto& content = world->CreateObject("Content", &view);
        snap = &view.AddComponent<Engine::ScrollSnap>();
        snap->SetDirection(direction);
        for (int i = 0; i < 4; ++i) {
            auto& page = world->CreateObject("Page" + std::to_string(i));
            // The page is created without a parent; AddPage moves it under the content object,
            // which the check on Page3's parent confirms.
            snap->AddPage(page);
        }
        EXPECT_EQ(world->Find("Page3")->Parent(), &content);
        (void)snap->OnPageChanged().Add([this](int page) { changes.push_back(page); });
        world->Frame();
    }
    void Settle() {
        // Thirty frames are half a second, enough for the snap to finish.
        for (int i = 0; i < 30; ++i) world->Frame();
    }

    Engine::GameObject& canvas = MakeCanvas();
    Engine::ScrollSnap* snap = nullptr;
    std::vector<int> changes;
};

TEST_F(ScrollSnaps, PagesFillTheViewSideBySide) {
    Build(Engine::ScrollDirection::Horizontal);
    // Page 2 starts two view widths to the right, 2 * 1080 = 2160, until the view scrolls to it.
    ExpectRect(ScreenRect(*world->Find("Page2")), {2160, 0, 1080, 1920});
    snap->GoToPage(2, false);
    world->Frame();
    ExpectRect(ScreenRect(*world->Find("Page2")), {0, 0, 1080, 1920});
    EXPECT_THAT(changes, ElementsAre(2));
}

TEST_F(ScrollSnaps, ASlowDragPastHalfAPageSnapsToTheNextAndAShortOneSnapsBack) {
    Build(Engine::ScrollDirection::Horizontal);
    Drag({900, 900}, {300, 900}, 30);  // 600 of 1080, over half a second
    EXPECT_EQ(snap->CurrentPage(), 1);
    Settle();
    EXPECT_FLOAT_EQ(snap->ScrollPosition(), 1.0f);

    // 200 of 1080 pixels is 0.19 of a page, below one half, so page 1 stays current. Right after
    // the release the position is still near 1.19, and returning to the same page reports no
    // change.
    Drag({600, 900}, {400, 900}, 30);  // slow and short
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_GT(snap->ScrollPosition(), 1.1f) << "the content follows the drag";
    Settle();
    EXPECT_FLOAT_EQ(snap->ScrollPosition(), 1.0f);
    EXPECT_THAT(changes, ElementsAre(1));
}

TEST_F(ScrollSnaps, AQuickShortSwipeTurnsOnePageEitherWay) {
    Build(Engine::ScrollDirection::Horizontal);
    // The same 200 pixels as the short drag above, but in 3 frames instead of 30, so ten times as
    // fast: here speed turns the page, not distance.
    Drag({600, 900}, {400, 900}, 3);
    EXPECT_EQ(snap->CurrentPage(), 1);
    Settle();
    Drag({400, 900}, {600, 900}, 3);
    EXPECT_EQ(snap->CurrentPage(), 0);
    Drag({400, 900}, {600, 900}, 3);
    EXPECT_EQ(snap->CurrentPage(), 0) << "there is no page before the first";
    Settle();
    EXPECT_THAT(changes, ElementsAre(1, 0));
}

TEST_F(ScrollSnaps, AVerticalViewStacksPagesDownwardsAndScrollsByDraggingUp) {
    Build(Engine::ScrollDirection::Vertical);
    ExpectRect(ScreenRect(*world->Find("Page1")), {0, 1920, 1080, 1920});
    // 1100 of 1920 pixels is 0.57 of a page, just past half.
    Drag({500, 1500}, {500, 400}, 30);
    Settle();
    EXPECT_EQ(snap->CurrentPage(), 1);
    ExpectRect(ScreenRect(*world->Find("Page1")), {0, 0, 1080, 1920});
}

TEST_F(ScrollSnaps, GoingToAPageAnimatedTakesTheSnapTimeAndTheWheelTurnsPages) {
    Build(Engine::ScrollDirection::Horizontal);
    // Page 9 is clamped to the last index, 3. The current page changes at once while the position
    // is still on its way.
    snap->GoToPage(9, true);
    EXPECT_EQ(snap->CurrentPage(), 3);
    world->Frame();
    EXPECT_GT(snap->ScrollPosition(), 0.0f);
    EXPECT_LT(snap->ScrollPosition(), 3.0f);
    Settle();
    EXPECT_FLOAT_EQ(snap->ScrollPosition(), 3.0f);

    Send(Input::WheelTurned{{500, 500}, 1.0f, now});
    EXPECT_EQ(snap->CurrentPage(), 2);
    // Sent without settling, so the turn must count from the page already chosen, 2, and not from
    // the moving scroll position. A positive wheel step goes back a page, a negative one forward.
    Send(Input::WheelTurned{{500, 500}, -1.0f, now});
    EXPECT_EQ(snap->CurrentPage(), 3);
    EXPECT_THAT(changes, ElementsAre(3, 2, 3));
}

TEST_F(ScrollSnaps, ADragThatStartsOnAButtonOfAPageTurnsThePageWithoutAClick) {
    Build(Engine::ScrollDirection::Horizontal);
    auto& level = Box("Level", *world->Find("Page0"), {0.5f, 0.5f}, {400, 400});
    level.AddComponent<Engine::Image>();
    int clicks = 0;
    (void)level.AddComponent<Engine::Button>().OnClick().Add([&clicks] { ++clicks; });
    // The press at x = 700 is inside the button, which spans 340 to 740. The button travels with
    // its page, so the release at x = 100 is still about over it, and it is the drag that must
    // suppress the click.
    Drag({700, 960}, {100, 960}, 30);
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollSnaps, PageButtonsTurnOnePageAndGreyOutAtTheEndsAndTheNumberFollows) {
    Build(Engine::ScrollDirection::Horizontal);
    auto& pager = Element("Pager", canvas, {0, 0}, {1, 0}, {0, 0}, {0, 200});
    // Relies on the snap pointer set by Build. The turner sits on the same object as the button it
    // enables and disables.
    auto turner = [&](const std::string& name, float x, int step) -> Engine::Button& {
        auto& object = Box(name, pager, {x, 0.5f}, {150, 150});
        object.AddComponent<Engine::Image>();
        auto& button = object.AddComponent<Engine::Button>();
        object.AddComponent<Engine::PageTurner>().SetView(snap, step);
        return button;
    };
    Engine::Button& back = turner("Back", 0.1f, -1);
    Engine::Button& on = turner("On", 0.9f, 1);
    auto& number = world->CreateObject("Number", &pager);
    auto& text = number.AddComponent<Engine::Text>();
    number.AddComponent<Engine::PageNumberText>().SetView(snap);
    world->Frame();
    EXPECT_FALSE(back.Interactable()) << "there is no page before the first";
    EXPECT_TRUE(on.Interactable());
    EXPECT_EQ(text.GetText(), "1 / 4");

    for (int i = 0; i < 5; ++i) {
        // The centre of the forward button: 0.9 * 1080 = 972 across, and the middle of the
        // 200-unit strip at the bottom, 1920 - 100. Three taps reach page 3, and the last two
        // change nothing.
        Tap({972, 1820});
        Settle();
    }
    EXPECT_EQ(snap->CurrentPage(), 3) << "the last tap, at the end, turned nothing";
    EXPECT_FALSE(on.Interactable());
    EXPECT_TRUE(back.Interactable());
    EXPECT_EQ(text.GetText(), "4 / 4");
    Tap({108, 1820});
    Settle();
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_THAT(changes, ElementsAre(1, 2, 3, 2));
}

}  // namespace
}  // namespace UiTest
