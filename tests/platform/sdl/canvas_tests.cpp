/*
 * Draws on the canvas of a 64 x 48 headless window and checks the result pixel by pixel: triangles
 * and their shared edges, polygons, blending, clipping, PNG and SVG files, and the placeholder for
 * missing images. CanvasTest opens the window and clears it to grey before each test, so a pixel
 * that is still grey was not drawn on. ImageTest builds on that and adds a small PNG file.
 * Coordinates are pixels from the top-left corner, with y running downward.
 */
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <vector>

#include "platform/sdl/canvas.h"
#include "platform/sdl/window.h"
#include "tests/platform/sdl/headless.h"

namespace Sdl {
namespace {

using Geometry::Vector2;

constexpr Colour kRed{255, 0, 0, 255};
constexpr Colour kBlue{0, 0, 255, 255};
constexpr Colour kGrey{40, 40, 40, 255};

class CanvasTest : public HeadlessTest {
protected:
    void SetUp() override {
        window = TestSupport::OpenHeadlessWindow(64, 48);
        // Leaves SetUp when no window could be opened, so Clear is not reached through a null
        // pointer.
        ASSERT_NE(window, nullptr);
        canvas().Clear(kGrey);
    }
    Canvas& canvas() { return window->GetCanvas(); }
    // Reads the whole frame back for one pixel, so tests that look at many pixels take one
    // ReadFrame and use At on it.
    Colour PixelAt(int x, int y) { return canvas().ReadFrame().At(x, y); }

    std::unique_ptr<Window> window;
};

// Compares alpha as well as the colours. Blending rounds, so an exact match would depend on how
// the renderer does it.
MATCHER_P2(NearColour, expected, tolerance, "") {
    const auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b) &&
           near(arg.a, expected.a);
}

TEST_F(CanvasTest, TriangleCoversItsInsideOnly) {
    const std::vector<Vector2> triangle{{4, 4}, {60, 4}, {4, 44}};
    canvas().FillTriangles(triangle, kRed);
    const Frame frame = canvas().ReadFrame();
    EXPECT_EQ(frame.width, 64);
    EXPECT_EQ(frame.height, 48);
    EXPECT_EQ(frame.At(10, 10), kRed);
    // Along the long edge (x - 4) / 56 + (y - 4) / 40 is 1. Pixel (10, 10) gives about 0.26 and is
    // inside; (58, 40) gives about 1.86.
    EXPECT_EQ(frame.At(58, 40), kGrey);  // beyond the long edge
    EXPECT_EQ(frame.At(1, 1), kGrey);
}

TEST_F(CanvasTest, LeftoverCornersMakeNoTriangle) {
    // Three corners make the upper-left triangle. The two left over would need a third to reach
    // the lower right, so that part stays grey.
    const std::vector<Vector2> corners{{0, 0}, {64, 0}, {0, 48}, {64, 0}, {64, 48}};
    canvas().FillTriangles(corners, kRed);
    EXPECT_EQ(PixelAt(5, 5), kRed);
    EXPECT_EQ(PixelAt(60, 44), kGrey);
}

TEST_F(CanvasTest, ConvexPolygonIsFilledAsAFan) {
    // A square from (8, 8) to (40, 40), given as five points.
    const std::vector<Vector2> square{{8, 8}, {24, 8}, {40, 8}, {40, 40}, {8, 40}};
    canvas().FillConvexPolygon(square, kBlue);
    EXPECT_EQ(PixelAt(38, 38), kBlue);
    EXPECT_EQ(PixelAt(10, 38), kBlue);
    EXPECT_EQ(PixelAt(44, 20), kGrey);
}

TEST_F(CanvasTest, TranslucentColoursBlend) {
    // Big enough to cover the window: even its far corner gives 64 / 128 + 48 / 128 = 0.875, which
    // is below 1.
    const std::vector<Vector2> everything{{0, 0}, {128, 0}, {0, 128}};
    canvas().Clear(kBlack);
    canvas().FillTriangles(everything, Colour{255, 255, 255, 128});
    // White at alpha 128 over black gives 128, and the opaque background keeps the result opaque.
    EXPECT_THAT(PixelAt(2, 2), NearColour(Colour{128, 128, 128, 255}, 1));
}

TEST_F(CanvasTest, TranslucentTrianglesSharingAnEdgeBlendEachPixelOnce) {
    // A square as two triangles: the diagonal must look like the rest of the square.
    const std::vector<Vector2> square{{10, 10}, {40, 10}, {40, 40}, {10, 10}, {40, 40}, {10, 40}};
    canvas().FillTriangles(square, {255, 0, 0, 128});
    const Frame frame = canvas().ReadFrame();
    // Taken off the diagonal, where one triangle alone covers the pixel. Its red is about 148 over
    // the grey; blended twice it would be about 202, and left out it would stay 40.
    const Colour inside = frame.At(30, 15);
    for (int i = 11; i < 39; ++i) EXPECT_EQ(frame.At(i, i), inside) << "on the diagonal at " << i;
    // A pixel is filled when its centre is inside. Centres run from 10.5 to 39.5 between the edges
    // at 10 and 40, so columns 9 and 40 stay grey.
    EXPECT_EQ(frame.At(9, 20), kGrey);
    EXPECT_EQ(frame.At(40, 20), kGrey) << "the right edge is not filled";
}

TEST_F(CanvasTest, AnEdgeSharedAtOddCornersGivesEachPixelOnItToOneTriangle) {
    // Each triangle goes along the diagonal the other way, as triangles of one winding do. At
    // these corners the row through pixel (14, 14) meets the diagonal exactly at the pixel's
    // centre from one end and a hair to its right from the other, so a fill that took the
    // edge from either end as it came would leave that pixel to neither triangle.
    const Vector2 top{9.50639534f, 9.50639534f};
    const Vector2 bottom{45.9493256f, 45.9493256f};
    // The first triangle closes from bottom to top and the second from top back to bottom's side,
    // so the shared edge is met once in each direction.
    const std::vector<Vector2> square{top,    {bottom.x, top.y}, bottom,
                                      bottom, {top.x, bottom.y}, top};
    canvas().FillTriangles(square, {255, 0, 0, 128});
    const Frame frame = canvas().ReadFrame();
    const Colour inside = frame.At(30, 20);
    for (int i = 10; i < 45; ++i) EXPECT_EQ(frame.At(i, i), inside) << "on the diagonal at " << i;
}

TEST_F(CanvasTest, UprightQuadsAreDrawnLikeAnyGeometry) {
    // Interface graphics come as upright quads; whatever path draws them, they cover exactly
    // their rectangle, opaque or translucent.
    const std::vector<Vertex> opaque{
        {{10, 10}, kBlue, {}}, {{30, 10}, kBlue, {}}, {{30, 20}, kBlue, {}}, {{10, 20}, kBlue, {}}};
    // Two triangles that share the diagonal from corner 0 to corner 2. A null texture leaves the
    // plain vertex colours.
    const std::vector<int> quad{0, 1, 2, 0, 2, 3};
    canvas().DrawGeometry(opaque, quad, nullptr);
    const Colour halfRed{255, 0, 0, 128};
    const std::vector<Vertex> translucent{{{20, 15}, halfRed, {}},
                                          {{40, 15}, halfRed, {}},
                                          {{40, 30}, halfRed, {}},
                                          {{20, 30}, halfRed, {}}};
    canvas().DrawGeometry(translucent, quad, nullptr);
    const Frame frame = canvas().ReadFrame();
    EXPECT_EQ(frame.At(12, 12), kBlue);
    EXPECT_EQ(frame.At(9, 12), kGrey);
    EXPECT_EQ(frame.At(30, 12), kGrey) << "the right edge is not filled";
    // The quads overlap from (20, 15) to (30, 20). There red at alpha 128 gives 128 and keeps 127
    // of the blue.
    EXPECT_THAT(frame.At(25, 17), NearColour(Colour{128, 0, 127, 255}, 2))
        << "blended over the blue";
    // Here only the grey is below: 128 + 40 x 127 / 255 is about 148 for red, and about 20 is left
    // of green and blue.
    EXPECT_THAT(frame.At(35, 25), NearColour(Colour{148, 20, 20, 255}, 2))
        << "blended over the grey";
}

TEST_F(CanvasTest, ClipRectangleKeepsDrawingInside) {
    const std::vector<Vector2> everything{{0, 0}, {128, 0}, {0, 128}};
    // The clip stays in force for later draws until it is taken off with nullopt. The same
    // triangle then reaches pixel (20, 8).
    canvas().SetClip(Rect{0, 0, 16, 16});
    canvas().FillTriangles(everything, kRed);
    EXPECT_EQ(PixelAt(8, 8), kRed);
    EXPECT_EQ(PixelAt(20, 8), kGrey);
    canvas().SetClip(std::nullopt);
    canvas().FillTriangles(everything, kBlue);
    EXPECT_EQ(PixelAt(20, 8), kBlue);
}

// A 2 x 2 image: red, blue on top; white, transparent below.
class ImageTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        // Pixels are given row by row from the top, left to right.
        const Frame image{2, 2, {kRed, kBlue, kWhite, Colour{0, 0, 0, 0}}};
        ASSERT_TRUE(SavePng(image, file.Path()));
    }

    ScratchFile file{"quad.png"};
};

TEST_F(ImageTest, PngIsWrittenAndReadBackUnchanged) {
    // The comparison is exact because PNG loses nothing, and it includes the alpha of the
    // transparent pixel.
    const Frame read = LoadFrame(file.Path());
    ASSERT_EQ(read.width, 2);
    ASSERT_EQ(read.height, 2);
    EXPECT_THAT(read.pixels, testing::ElementsAre(kRed, kBlue, kWhite, Colour{0, 0, 0, 0}));
}

TEST_F(ImageTest, ScreenshotOfADrawnFrameReadsBackAsDrawn) {
    const std::vector<Vector2> triangle{{4, 4}, {60, 4}, {4, 44}};
    canvas().FillTriangles(triangle, kRed);
    const Frame drawn = canvas().ReadFrame();
    ScratchFile screenshot("screenshot.png");
    ASSERT_TRUE(SavePng(drawn, screenshot.Path()));
    EXPECT_EQ(LoadFrame(screenshot.Path()).pixels, drawn.pixels);
}

TEST_F(ImageTest, ImageIsStretchedOverItsRectangle) {
    const Texture& texture = canvas().Image(file.Path());
    EXPECT_FALSE(canvas().IsPlaceholder(texture));
    EXPECT_EQ(texture.Width(), 2);
    // Each image pixel becomes a block of 16 x 16, and the samples sit in the middle of the four
    // blocks. Pixel (40, 8) is to the right of the rectangle.
    canvas().DrawImage(texture, Rect{0, 0, 32, 32});
    EXPECT_EQ(PixelAt(8, 8), kRed);
    EXPECT_EQ(PixelAt(24, 8), kBlue);
    EXPECT_EQ(PixelAt(8, 24), kWhite);
    EXPECT_EQ(PixelAt(24, 24), kGrey);  // the transparent quarter shows what was below
    EXPECT_EQ(PixelAt(40, 8), kGrey);
}

TEST_F(ImageTest, TintMultipliesTheImage) {
    // Each channel is multiplied as a fraction of 255. White keeps only its red, while blue has no
    // red to keep and turns black, still opaque.
    canvas().DrawImage(canvas().Image(file.Path()), Rect{0, 0, 32, 32}, Colour{255, 0, 0, 255});
    EXPECT_EQ(PixelAt(8, 24), kRed);    // white tinted red
    EXPECT_EQ(PixelAt(24, 8), kBlack);  // blue tinted red
}

TEST_F(ImageTest, TexturedGeometryFollowsItsCoordinates) {
    // A quad showing only the image's top-right (blue) quarter.
    const std::vector<Vertex> quad{{{0, 0}, kWhite, {0.5f, 0.0f}},
                                   {{32, 0}, kWhite, {1.0f, 0.0f}},
                                   {{32, 32}, kWhite, {1.0f, 0.5f}},
                                   {{0, 32}, kWhite, {0.5f, 0.5f}}};
    const std::vector<int> indices{0, 1, 2, 0, 2, 3};
    // Texture coordinates run from 0 to 1 with (0, 0) at the top left, so 0.5 to 1 across and 0 to
    // 0.5 down picks the blue quarter. The samples near opposite corners show that no neighbouring
    // quarter gets in.
    canvas().DrawGeometry(quad, indices, &canvas().Image(file.Path()));
    EXPECT_EQ(PixelAt(4, 4), kBlue);
    EXPECT_EQ(PixelAt(28, 28), kBlue);
}

// A sprite turned about its centre in 45-degree steps, as the sparkle runs round a silhouette.
TEST_F(ImageTest, ATurnedImageCoversItsTurnedSquareOnly) {
    const Frame red{128, 128, std::vector<Colour>(128 * 128, kRed)};
    ScratchFile redFile("red.png");
    ASSERT_TRUE(SavePng(red, redFile.Path()));
    const Texture& texture = canvas().Image(redFile.Path());
    for (int step = 0; step < 8; ++step) {
        SCOPED_TRACE(step * 45);
        // Wipes the previous step, whose pixels would otherwise be taken for this one's.
        canvas().Clear(kGrey);
        const float angle = static_cast<float>(step) * 3.14159265f / 4.0f;
        const std::array<Vector2, 4> offsets{Vector2{-10, 10}, Vector2{10, 10}, Vector2{10, -10},
                                             Vector2{-10, -10}};
        std::array<Vector2, 4> corners{};
        // Rotates each offset about the origin and then moves it to (32, 24). At 45 degrees the
        // offset (10, -10) becomes (14.14, 0), so that corner lands on (46.14, 24).
        for (std::size_t i = 0; i < 4; ++i)
            corners[i] = {32 + offsets[i].x * std::cos(angle) - offsets[i].y * std::sin(angle),
                          24 + offsets[i].x * std::sin(angle) + offsets[i].y * std::cos(angle)};
        const Vector2 centre{32, 24};
        const std::vector<Vertex> fan{{corners[0], kWhite, {0, 0}},
                                      {corners[1], kWhite, {1, 0}},
                                      {corners[2], kWhite, {1, 1}},
                                      {corners[3], kWhite, {0, 1}},
                                      {centre, kWhite, {0.5f, 0.5f}}};
        // Four triangles that meet in vertex 4, the centre; the last one runs from corner 3 back
        // to corner 0 to close the square.
        const std::vector<int> fanIndices{4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
        canvas().DrawGeometry(fan, fanIndices, &texture);
        EXPECT_EQ(PixelAt(32, 24), kRed);
        // Turned by an odd step, the square reaches 10 x 1.414 = 14.14 up from the centre, to y =
        // 9.86, which takes in pixel row 10. Upright it ends at y = 14.
        EXPECT_EQ(PixelAt(32, 10), step % 2 == 1 ? kRed : kGrey) << "a tip of the turned square";
        EXPECT_EQ(PixelAt(44, 12), kGrey) << "outside the square either way";
        if (step % 2 == 1) {
            // The pixel's centre is 8.5 across and 7.5 up from the middle. That is within 10 both
            // ways, but the sum of 16 is beyond the turned square's 14.14.
            EXPECT_EQ(PixelAt(40, 16), kGrey)
                << "a corner of the upright square, off the turned one";
        }
    }
}

TEST_F(ImageTest, ImagesAreLoadedOnce) {
    const Texture& first = canvas().Image(file.Path());
    // Comparing addresses shows that the same texture object is handed out again; the first
    // reference stays valid across the second call.
    EXPECT_EQ(&canvas().Image(file.Path()), &first);
}

TEST_F(CanvasTest, MissingImageShowsTheCheckerAndWarnsOnce) {
    WarningCapture warnings;
    const Texture& missing = canvas().Image("no/such/image.png");
    EXPECT_TRUE(canvas().IsPlaceholder(missing));
    // Asking again gives the same texture and no second warning, so the failed load is remembered
    // by its path.
    EXPECT_EQ(&canvas().Image("no/such/image.png"), &missing);
    EXPECT_EQ(warnings.Count("no/such/image.png"), 1);

    canvas().DrawImage(missing, Rect{0, 0, 32, 32});
    // Magenta and black alternate from square to square, so the diagonal neighbour is magenta
    // again. The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(PixelAt(4, 4), (Colour{255, 0, 255, 255}));
    EXPECT_EQ(PixelAt(12, 4), kBlack);
    EXPECT_EQ(PixelAt(12, 12), (Colour{255, 0, 255, 255}));
}

TEST_F(CanvasTest, SvgImagesLoad) {
    ScratchFile svg("square.svg");
    {
        // Closed again before the canvas loads the file, since buffered text may not be on disk
        // until then.
        std::FILE* out = std::fopen(svg.Path().c_str(), "w");
        ASSERT_NE(out, nullptr);
        std::fputs(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                   R"(<rect width="10" height="10" fill="#00ff00"/></svg>)",
                   out);
        std::fclose(out);
    }
    const Texture& texture = canvas().Image(svg.Path());
    ASSERT_FALSE(canvas().IsPlaceholder(texture));
    // The texture takes its size from the width in the SVG, and DrawImage then stretches it to 20
    // x 20.
    EXPECT_EQ(texture.Width(), 10);
    canvas().DrawImage(texture, Rect{0, 0, 20, 20});
    EXPECT_EQ(PixelAt(10, 10), (Colour{0, 255, 0, 255}));
}

}  // namespace
}  // namespace Sdl
