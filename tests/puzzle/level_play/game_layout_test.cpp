// The view fitted to the window: the board's panel and the tray shown as large as each layout's
// play area allows, centred in it, at any window size; the background covering the view; and
// pieces beside the board brought back into a window that shrank.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine/rendering/polygon_collider.h"
#include "platform/engine/rendering/sprite_renderer.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/view/camera.h"
#include "tests/puzzle/level_play/game_controller_fixture.h"

namespace LevelPlayTest {
namespace {

using Engine::Rect;
using Engine::Vector2;

// Corners of a rectangle around the origin, given by half its width and height, in order round the
// edge. Box(3.2f, 3.2f) is thus 6.4 units on a side.
std::vector<Vector2> Box(float halfWidth, float halfHeight) {
    return {{-halfWidth, -halfHeight},
            {halfWidth, -halfHeight},
            {halfWidth, halfHeight},
            {-halfWidth, halfHeight}};
}

// The smallest rectangle holding both. It takes x and y as the lower edges of each range, so
// widths and heights must not be negative.
Rect Union(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - top};
}

// The slack allowed when positions and sizes in window pixels are compared.
constexpr float kPixel = 0.5f;

// The scene's proportions: a 6.4-unit board panel at the origin, the tray below it in portrait
// and beside it in landscape, and play areas clear of buttons on uneven sides.
class GameLayoutTest : public GameControllerTest {
protected:
    // The base has already run a frame with bare layouts, before there was a camera, a board panel
    // or a play area. The controller is therefore told of its orientation again at the end, when
    // everything it fits is there.
    void SetUp() override {
        GameControllerTest::SetUp();
        Engine::GameObject& eye = world->CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.SetPosition({0.0f, 0.0f, -10.0f});
        eye.AddComponent<Engine::Camera>();
        Draw(world->CreateObject(std::string(GameController::kBoardPanel)), Box(3.2f, 3.2f));
        // The tray reaches from -6.8 to -3.6 and the board from -3.2 to 3.2 in y, so the portrait
        // frame is 6.8 units wide and 10 high.
        Furnish(*portrait, "PiecesContainerPortraitCenter", {0.0f, -5.2f}, Box(3.4f, 1.6f),
                {24, 210}, {-24, -280});
        // Here the tray lies between 3.6 and 7.2 in x, which with the board makes a frame 10.4
        // wide and 6.8 high.
        Furnish(*landscape, "PiecesContainerLandscapeCenter", {5.4f, 0.0f}, Box(1.8f, 3.4f),
                {600, 40}, {-40, -40});
        controller->DeviceOrientationChanged();  // as when the scene starts with all of it
    }

    static void Draw(Engine::GameObject& object, std::vector<Vector2> points) {
        object.AddComponent<Engine::SpriteRenderer>().SetPoints(std::move(points));
    }

    // Needs the layout's tray centre to exist already. The centre gets a drawn outline because the
    // tests measure the tray's room by its sprite.
    void Furnish(Engine::GameObject& layout, const std::string& centreName, Vector2 trayAt,
                 std::vector<Vector2> trayPoints, Vector2 playMin, Vector2 playMax) {
        Engine::GameObject& centre = *layout.FindChild(centreName);
        centre.SetPosition({trayAt.x, trayAt.y, 0.0f});
        Draw(centre, std::move(trayPoints));
        Engine::GameObject& hud = world->CreateObject("Hud", &layout);
        hud.AddComponent<Engine::Canvas>().SetScaler(true, {1080, 1920}, 0.5f);
        Engine::RectTransform& area =
            world->CreateObject(std::string(GameController::kPlayArea), &hud).AddRect();
        // Anchors at 0 and 1 stretch the area over its whole parent, and the offsets then draw the
        // edges in. In portrait that is 24 on either side but 210 at one end and 280 at the other,
        // so its centre is not the window's and centring on the window would show up as an error.
        area.anchorMin = {0, 0};
        area.anchorMax = {1, 1};
        area.offsetMin = playMin;
        area.offsetMax = playMax;
        Draw(world->CreateObject(&layout == portrait ? "portrait-bg" : "landscape-bg", &layout),
             Box(6.0f, 8.0f));
    }

    // The frame is what lets the controller notice the new size, so nothing may be measured before
    // it.
    void ResizeTo(int width, int height) {
        world->GetScreen().Resize(width, height);
        Frames(1);
    }

    [[nodiscard]] Engine::CameraView View() const { return Engine::CameraView::Of(*world); }
    // A world rectangle in window pixels (y down from the top).
    [[nodiscard]] Rect InWindow(const Rect& bounds) const {
        // World y points up and window y down, so the window's top left corner comes from the
        // smallest x and the largest y. Taken the other way round the height would be negative.
        const Vector2 topLeft = View().WorldToWindow({bounds.x, bounds.y + bounds.height});
        const Vector2 bottomRight = View().WorldToWindow({bounds.x + bounds.width, bounds.y});
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }
    [[nodiscard]] Rect DrawnInWindow(const Engine::GameObject& object) const {
        return InWindow(object.GetComponent<Engine::SpriteRenderer>()->WorldBounds());
    }
    // The board's panel and the active layout's tray centre together, in window pixels.
    [[nodiscard]] Rect FrameInWindow(bool wide) const {
        const Engine::GameObject& centre =
            *(wide ? landscape->FindChild("PiecesContainerLandscapeCenter")
                   : portrait->FindChild("PiecesContainerPortraitCenter"));
        // Works on drawn bounds, so it follows from the camera's view and from any scale the
        // objects have.
        return Union(DrawnInWindow(*world->Find(GameController::kBoardPanel)),
                     DrawnInWindow(centre));
    }
    // The layout must have a play area: both the search and the rectangle are used without a
    // check, which is why the test that destroys the area doesn't call this.
    [[nodiscard]] Rect PlayArea(const Engine::GameObject& layout) const {
        return *world->Service<Engine::InterfaceLayout>().ScreenRectOf(
            *layout.FindInChildren(GameController::kPlayArea));
    }
};

struct WindowCase {
    int width;
    int height;
};

class FittedView : public GameLayoutTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(FittedView, ShowsTheBoardAndTrayAsLargeAsThePlayAreaAllowsCentredInIt) {
    const WindowCase& window = GetParam();
    ResizeTo(window.width, window.height);
    // The same rule picks the layout that is expected to be showing: landscape only when the
    // window is wider than tall.
    const bool wide = window.width > window.height;
    const Engine::GameObject& layout = wide ? *landscape : *portrait;
    const Rect frame = FrameInWindow(wide);
    const Rect area = PlayArea(layout);

    EXPECT_NEAR(frame.Center().x, area.Center().x, kPixel);
    EXPECT_NEAR(frame.Center().y, area.Center().y, kPixel);
    EXPECT_LE(frame.width, area.width + kPixel);
    EXPECT_LE(frame.height, area.height + kPixel);
    // Neither side may be larger than the area, and the larger of the two ratios must reach 1.
    // Together these mean the frame fits and could not be shown any larger.
    EXPECT_NEAR(std::max(frame.width / area.width, frame.height / area.height), 1.0f, 1e-3f)
        << "the frame fills the play area along one side";

    // The background is drawn 12 by 16 units. In a window of 2560 by 1080 the 6.8-unit-high frame
    // must fit the height, so the view is at least 6.8 * 2560 / 1080 = 16.1 units wide, more than
    // the drawn width.
    const Rect view = View().Viewport();
    const Rect background = world->Find(wide ? "landscape-bg" : "portrait-bg")
                                ->GetComponent<Engine::SpriteRenderer>()
                                ->WorldBounds();
    EXPECT_LE(background.x, view.x + 1e-3f);
    EXPECT_LE(background.y, view.y + 1e-3f);
    EXPECT_GE(background.x + background.width, view.x + view.width - 1e-3f);
    EXPECT_GE(background.y + background.height, view.y + view.height - 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(CommonWindows, FittedView,
                         ::testing::Values(WindowCase{720, 1280}, WindowCase{540, 960},
                                           WindowCase{600, 800}, WindowCase{1080, 1920},
                                           WindowCase{1920, 1080}, WindowCase{2560, 1080},
                                           WindowCase{1024, 768}));

// At 600 by 800 the frame of 6.8 by 10 units is bound by its height: 800 / 10 = 80 pixels a unit,
// against 600 / 6.8 = 88 across. It fills the height from 0 to 800 and is 544 wide, centred at
// 300.
TEST_F(GameLayoutTest, WithoutAPlayAreaTheBoardAndTrayFillTheWindow) {
    world->Destroy(*portrait->FindInChildren(GameController::kPlayArea));
    // Lets the removal take effect before the resize asks for a new fit.
    Frames(1);
    ResizeTo(600, 800);
    const Rect frame = FrameInWindow(false);
    EXPECT_NEAR(frame.y, 0.0f, kPixel);
    EXPECT_NEAR(frame.height, 800.0f, kPixel);
    EXPECT_NEAR(frame.Center().x, 300.0f, kPixel);
}

TEST_F(GameLayoutTest, APieceBesideTheBoardComesBackIntoAWindowThatShrank) {
    Engine::GameObject& piece = *world->Find("PiecesContainer")->FindChild("Square");
    piece.AddComponent<Engine::PolygonCollider>().SetPoints(Box(0.5f, 0.5f));
    Draw(piece, Box(0.5f, 0.5f));
    Play();
    // Takes the piece out of the tray, as the test is about one that lies beside the board.
    piece.SetParent(world->Find("Hint"));
    ResizeTo(1080, 1920);
    Seconds(GameController::kOffScreenCheckDelay + 0.05);  // the check after that resize is over
    // The box reaches 0.5 to each side of its centre, so at a scale of 1 it ends 0.1 unit inside
    // the right edge, and a slightly narrower view cuts into it.
    piece.SetPosition({View().Viewport().x + View().Viewport().width - 0.6f, 0.0f, 0.0f});

    // A narrower shape and not just fewer pixels: 540 / 1100 is about 0.49, against 0.56 before.
    ResizeTo(540, 1100);
    // The check comes only after a delay from the resize, and the extra 0.05 s adds three frames
    // to be past it.
    Seconds(GameController::kOffScreenCheckDelay + 0.05);
    const Rect shown = DrawnInWindow(piece);
    EXPECT_GE(shown.x, 0.0f);
    EXPECT_LE(shown.x + shown.width, 540.0f + kPixel);
}

}  // namespace
}  // namespace LevelPlayTest
