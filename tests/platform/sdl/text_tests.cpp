/*
 * Checks how text is drawn, measured and cached, on a headless window of 200 by 100 pixels. The
 * drawing tests clear the canvas to opaque black, draw, read the frame back and reduce it to the
 * bounding box of the pixels that are no longer black. The other tests compare measured sizes or
 * the number of cached texts. A test starts with a window opened with a default FontFiles; one
 * that needs other fonts calls Open again, which replaces the window.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/sdl/window.h"
#include "tests/platform/sdl/headless.h"

namespace Sdl {
namespace {

constexpr Colour kBackground{0, 0, 0, 255};

// Both ends of each range are inclusive. The starting values are inverted, so the first lit pixel
// replaces all four through min and max; if none is lit, right stays -1 and the area counts as
// empty.
struct LitArea {
    int left = 1 << 30;
    int right = -1;
    int top = 1 << 30;
    int bottom = -1;
    bool Empty() const { return right < 0; }
};

class TextTest : public HeadlessTest {
protected:
    void SetUp() override { Open({}); }

    void Open(FontFiles fonts) {
        WindowSettings settings;
        settings.width = 200;
        settings.height = 100;
        settings.headless = true;
        settings.fonts = std::move(fonts);
        window = Window::Open(settings);
        // If this fails during SetUp, GoogleTest skips the test body, so the tests use the window
        // without checking it again.
        ASSERT_NE(window, nullptr);
        canvas().Clear(kBackground);
    }
    Canvas& canvas() { return window->GetCanvas(); }

    // The pixels that are not background after drawing.
    LitArea Lit() {
        const Frame frame = canvas().ReadFrame();
        LitArea area;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (frame.At(x, y) != kBackground) {
                    area.left = std::min(area.left, x);
                    area.right = std::max(area.right, x);
                    area.top = std::min(area.top, y);
                    area.bottom = std::max(area.bottom, y);
                }
            }
        }
        return area;
    }

    // Clearing first keeps earlier text out of the result, so one test can compare several
    // layouts.
    LitArea Drawn(const std::string& text, const TextStyle& style, Rect box) {
        canvas().Clear(kBackground);
        canvas().DrawText(text, style, box);
        return Lit();
    }

    std::unique_ptr<Window> window;
};

TEST_F(TextTest, TextIsDrawnInItsColourInsideItsBox) {
    TextStyle style;
    style.colour = Colour{255, 0, 0, 255};
    canvas().DrawText("Tangram", style, Rect{20, 20, 160, 40});
    const LitArea area = Lit();
    ASSERT_FALSE(area.Empty());
    EXPECT_GE(area.left, 20);
    EXPECT_GE(area.top, 20);
    // The box starts at row 20 and is 40 high, which gives 60.
    EXPECT_LE(area.bottom, 60);
    const Frame frame = canvas().ReadFrame();
    // Red blended over black leaves green and blue at 0 even at partly covered glyph edges, and
    // background pixels pass as well.
    for (const Colour pixel : frame.pixels) {
        EXPECT_EQ(pixel.g, 0);  // only shades of red
        EXPECT_EQ(pixel.b, 0);
    }
}

TEST_F(TextTest, AlignmentPlacesTheTextInTheBox) {
    const Rect box{0, 0, 200, 100};
    TextStyle style;
    // The untouched style serves as the left-aligned case.
    const LitArea left = Drawn("Level 7", style, box);
    style.horizontal = HorizontalAlign::Centre;
    style.vertical = VerticalAlign::Middle;
    const LitArea centre = Drawn("Level 7", style, box);
    style.horizontal = HorizontalAlign::Right;
    style.vertical = VerticalAlign::Bottom;
    const LitArea right = Drawn("Level 7", style, box);

    EXPECT_LT(left.left, 5);
    EXPECT_NEAR((centre.left + centre.right) / 2.0, 100.0, 3.0);
    // The tolerance is wider than for the horizontal middle because this text has no descenders,
    // so its lit pixels need not be centred in the line.
    EXPECT_NEAR((centre.top + centre.bottom) / 2.0, 50.0, 6.0);
    EXPECT_GT(right.right, 194);
    EXPECT_GT(right.bottom, 90);
    // Alignment may only move the text, so the lit width has to stay the same.
    EXPECT_EQ(right.right - right.left, left.right - left.left);
}

TEST_F(TextTest, WrappingBreaksLinesToTheBoxWidth) {
    TextStyle style;
    const std::string text = "A tray of flat pieces";
    // Without wrap the limit of 80 has no effect, so this gives the height of a single line to
    // compare with.
    const Geometry::Vector2 oneLine = canvas().MeasureText(text, style, 80);
    style.wrap = true;
    const Geometry::Vector2 wrapped = canvas().MeasureText(text, style, 80);
    EXPECT_GT(oneLine.x, 80.0f);
    EXPECT_LE(wrapped.x, 80.0f);
    EXPECT_GE(wrapped.y, 3.0f * oneLine.y);
}

TEST_F(TextTest, BoldIsWiderAndLargerSizesAreTaller) {
    TextStyle style;
    const Geometry::Vector2 regular = canvas().MeasureText("Pieces", style);
    style.bold = true;
    EXPECT_GT(canvas().MeasureText("Pieces", style).x, regular.x);
    // Bold stays on here, so 48 pixel bold text is compared with regular text of the default size.
    style.pixelSize = 48.0f;
    EXPECT_GT(canvas().MeasureText("Pieces", style).y, 1.8f * regular.y);
}

TEST_F(TextTest, TextsAreCachedByContentAndColourAndDroppedWhenNoLongerDrawn) {
    TextStyle style;
    canvas().DrawText("00:12", style, Rect{0, 0, 100, 30});
    canvas().DrawText("00:12", style, Rect{50, 50, 100, 30});
    style.colour.a = 128;
    canvas().DrawText("00:12", style, Rect{50, 50, 100, 30});
    EXPECT_EQ(canvas().CachedTexts(), 1u) << "place and opacity need no new texture";
    // This changes the colour channels and not just the opacity, so it needs an entry of its own.
    style.colour = Colour{0, 255, 0, 255};
    canvas().DrawText("00:12", style, Rect{50, 50, 100, 30});
    EXPECT_EQ(canvas().CachedTexts(), 2u) << "texts are drawn in their own colour";
    canvas().DrawText("00:13", style, Rect{0, 0, 100, 30});
    EXPECT_EQ(canvas().CachedTexts(), 3u);

    // Only one text is drawn during these presented frames, so the other two go unused long enough
    // to be dropped.
    for (int frame = 0; frame < 400; ++frame) {
        canvas().DrawText("00:13", style, Rect{0, 0, 100, 30});
        window->Present();
    }
    EXPECT_EQ(canvas().CachedTexts(), 1u);
}

TEST_F(TextTest, EmptyTextDrawsNothing) {
    EXPECT_TRUE(Drawn("", TextStyle{}, Rect{0, 0, 200, 100}).Empty());
    EXPECT_EQ(canvas().MeasureText("", TextStyle{}).x, 0.0f);
}

TEST_F(TextTest, MissingFontWarnsOnceAndDrawsNothing) {
    // The capture starts before the window is opened, so a warning given on opening or on drawing
    // is counted.
    WarningCapture warnings;
    Open({"/no/such/font.ttf", "/no/such/bold.ttf"});
    EXPECT_TRUE(Drawn("Tangram", TextStyle{}, Rect{0, 0, 200, 100}).Empty());
    // Another text and size need new work from the font code, yet the missing file must not be
    // reported again.
    TextStyle bigger;
    bigger.pixelSize = 40.0f;
    EXPECT_TRUE(Drawn("Tangram!", bigger, Rect{0, 0, 200, 100}).Empty());
    EXPECT_EQ(warnings.Count("/no/such/font.ttf"), 1);
}

}  // namespace
}  // namespace Sdl
