/*
 * Draws the interface without a screen and judges it by the pixels of the finished frame. The
 * window and the canvas reference have the same size, so one unit is one pixel and expected
 * positions can be read straight from the layout. Two helpers turn a frame into numbers, one by
 * counting lit pixels in a box and one by finding the area they cover. Tests set up elements,
 * draw, and often draw again after changing one setting to compare the two pictures. The last test
 * builds its elements from a scene file instead.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/register_interface.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "tests/platform/sdl/headless.h"
#include "tests/support/headless_window_test.h"
#include "ui_fixture.h"

namespace UiTest {
namespace {

// The interface drawn headless into a 200 x 200 window against a 200 x 200 reference.
class Drawing : public TestSupport::HeadlessWindowTest<InterfaceTest> {
protected:
    // The canvas already exists as a member when this runs, so only its scaler has to be fitted to
    // the small window.
    void SetUp() override {
        OpenWindow(200, 200);
        canvas.GetComponent<Engine::Canvas>()->SetScaler(true, {200, 200}, 0.5f);
    }
    // The right and lower edges are not included, so a box that ends at 200 stays within a frame
    // of 200 pixels. The threshold leaves out black and very dark pixels.
    static int LitPixels(const Sdl::Frame& frame, const Engine::Rect& box) {
        int lit = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
                const Sdl::Colour c = frame.At(x, y);
                lit += (c.r > 60 || c.g > 60 || c.b > 60) ? 1 : 0;
            }
        return lit;
    }

    // The smallest rectangle round the pixels that are not black; empty when none are.
    static Engine::Rect LitArea(const Sdl::Frame& frame) {
        // The limits start the wrong way round, so the first lit pixel sets all four. A right edge
        // still at -1 means that no pixel was lit.
        int left = frame.width, top = frame.height, right = -1, bottom = -1;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const Sdl::Colour c = frame.At(x, y);
                if (c.r < 60 && c.g < 60 && c.b < 60) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        if (right < 0) return {};
        // Both edges are pixels that are lit themselves, hence the + 1: a single pixel has a width
        // of 1, not 0.
        return {static_cast<float>(left), static_cast<float>(top),
                static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1)};
    }

    Engine::GameObject& canvas = MakeCanvas();
};

TEST_F(Drawing, ATextShowsInItsBoxAndNowhereElse) {
    // Anchored to the top left with offsets that grow upwards, so -60 to -10 means window rows 10
    // to 60, the box counted below.
    auto& label = Element("Label", canvas, {0, 1}, {0, 1}, {10, -60}, {190, -10});
    auto& text = label.AddComponent<Engine::Text>();
    text.SetText("Tangram");
    text.SetFontSize(30);
    text.SetColor({1, 1, 1, 1});
    const Sdl::Frame frame = Draw();
    EXPECT_GT(LitPixels(frame, {10, 10, 180, 50}), 50);
    EXPECT_EQ(LitPixels(frame, {0, 80, 200, 120}), 0);
    EXPECT_EQ(text.ShownText(), "Tangram");
}

// A label inside a block that pops in or is fitted smaller: its font follows the block's scale
// and its lines stay the lines it has at full size, so it neither spills out of its shrunken
// box at full size nor breaks between every letter of a box too narrow for a word.
TEST_F(Drawing, AScaledTextKeepsItsLinesAndStaysInItsBox) {
    auto& block = Element("Block", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& label = Box("Label", block, {0.5f, 0.5f}, {120, 90});
    auto& text = label.AddComponent<Engine::Text>();
    text.SetText("Puzzle solved again");
    text.SetFontSize(24);
    text.SetColor({1, 1, 1, 1});
    text.SetAlignment(Engine::TextAnchor::MiddleCenter);
    // Measured at full size first; the sizes at other scales are compared with this one.
    const Engine::Rect whole = LitArea(Draw());
    ASSERT_GT(whole.height, 40.0f) << "the text wraps onto two lines at full size";

    for (const float scale : {0.5f, 0.25f, 1.3f}) {
        SCOPED_TRACE(scale);
        block.SetLocalScale({scale, scale, 1.0f});
        const Engine::Rect drawn = LitArea(Draw());
        const Engine::Rect box = ScreenRect(label);
        EXPECT_GE(drawn.x, box.x - 1.0f);
        EXPECT_GE(drawn.y, box.y - 1.0f);
        EXPECT_LE(drawn.x + drawn.width, box.x + box.width + 1.0f);
        EXPECT_LE(drawn.y + drawn.height, box.y + box.height + 1.0f);
        // Glyphs at another font size don't scale to the exact pixel, so two pixels and 5 percent
        // are allowed. Text that wrapped differently would miss by much more.
        EXPECT_NEAR(drawn.width, whole.width * scale, 2.0f + 0.05f * whole.width * scale);
        EXPECT_NEAR(drawn.height, whole.height * scale, 2.0f + 0.05f * whole.height * scale);
    }
    // The box of 120 units is now about one pixel wide and the font far smaller still, so the
    // drawn area must be empty.
    block.SetLocalScale({0.01f, 0.01f, 1.0f});
    EXPECT_EQ(LitArea(Draw()).width, 0.0f) << "shrunk below a pixel, nothing shows";
    block.SetLocalScale({0.0f, 0.0f, 1.0f});
    EXPECT_EQ(LitArea(Draw()).width, 0.0f);
}

// A counter on one line in a narrow box: a number too long for it is drawn smaller, whole and
// inside the box, while one that fits keeps its size.
TEST_F(Drawing, AShrinkingTextStaysWholeInsideItsBox) {
    auto& label = Element("Counter", canvas, {0, 1}, {0, 1}, {10, -60}, {90, -10});
    auto& text = label.AddComponent<Engine::Text>();
    text.SetFontSize(40);
    text.SetColor({1, 1, 1, 1});
    text.SetWrap(false);
    text.SetAlignment(Engine::TextAnchor::MiddleLeft);
    text.SetText("27");
    // Taken before shrinking is switched on, as the measure for a number that fits.
    const Engine::Rect fitting = LitArea(Draw());
    text.SetShrinkToFit(true);
    EXPECT_EQ(LitArea(Draw()).height, fitting.height) << "a text that fits is not shrunk";

    // Shrinking is switched off again to show that this number really is too wide. Without that,
    // the checks after it would prove nothing.
    text.SetShrinkToFit(false);
    text.SetText("1234567");
    const Engine::Rect spilling = LitArea(Draw());
    ASSERT_GT(spilling.x + spilling.width, 91.0f) << "at full size the number spills out";

    text.SetShrinkToFit(true);
    const Engine::Rect shrunk = LitArea(Draw());
    const Engine::Rect box = ScreenRect(label);
    EXPECT_GE(shrunk.x, box.x - 1.0f);
    EXPECT_LE(shrunk.x + shrunk.width, box.x + box.width + 1.0f);
    // The box is 80 pixels wide, so the number must fill more than 64 of them. This catches a text
    // that was made much smaller than needed.
    EXPECT_GT(shrunk.width, 0.8f * box.width) << "drawn as large as the box allows";
    EXPECT_LT(shrunk.height, fitting.height) << "on one line, smaller";
}

TEST_F(Drawing, AGroupAlphaDimsAndAFillShowsPartOfAnImage) {
    auto& bar = Element("Bar", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& image = bar.AddComponent<Engine::Image>();
    image.SetColor({1, 1, 1, 1});
    image.SetFill(Engine::FillMethod::Vertical);
    // A quarter of 200 rows, filled from below, covers rows 150 to 199. The checks look at 190
    // inside and 140 outside.
    image.SetFillAmount(0.25f);
    const Sdl::Frame filled = Draw();
    EXPECT_EQ(filled.At(100, 190).r, 255) << "the bottom quarter shows";
    EXPECT_EQ(filled.At(100, 140).r, 0);

    image.SetFillAmount(1.0f);
    canvas.AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    auto& barGroup = bar.AddComponent<Engine::CanvasGroup>();
    barGroup.SetAlpha(0.5f);
    // White through two groups of one half each: 255 * 0.5 * 0.5 is about 64.
    EXPECT_NEAR(Draw().At(100, 100).r, 64, 3) << "the groups' alphas multiply";

    // Through objects without a group of their own, down to a graphic two levels below.
    image.SetEnabled(false);
    auto& between = Element("Between", bar, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Element("Dot", between, {0, 0}, {1, 1}, {0, 0}, {0, 0})
        .AddComponent<Engine::Image>()
        .SetColor({1, 1, 1, 1});
    EXPECT_NEAR(Draw().At(100, 100).r, 64, 3);
    // Only the canvas group is left, so half of 255 remains, about 128.
    barGroup.SetEnabled(false);
    EXPECT_NEAR(Draw().At(100, 100).r, 128, 3) << "a disabled group dims nothing";
}

// A turn spins the picture about its rectangle's centre, counter-clockwise on the screen; the
// rectangle stays where it is.
TEST_F(Drawing, ATurnedImageSpinsAboutItsCentre) {
    auto& box = Element("Box", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& image = box.AddComponent<Engine::Image>();
    image.SetColor({1, 1, 1, 1});
    image.SetFill(Engine::FillMethod::Horizontal);
    image.SetFillAmount(0.5f);  // the left half
    image.SetTurn(90.0f);
    const Sdl::Frame quarter = Draw();
    // The half is 100 by 200 pixels and lies flat at the bottom after the turn. The counted strip
    // holds 200 * 90 = 18000 pixels, so 17000 leaves some room for the edges.
    EXPECT_GT(LitPixels(quarter, {0, 110, 200, 90}), 17000) << "the left half turned to the bottom";
    EXPECT_EQ(LitPixels(quarter, {0, 0, 200, 90}), 0);
    image.SetTurn(-90.0f);
    EXPECT_EQ(LitPixels(Draw(), {0, 110, 200, 90}), 0) << "and a clockwise turn to the top";

    image.SetFillAmount(1.0f);
    image.SetTurn(45.0f);
    const Sdl::Frame diamond = Draw();
    // The sides are 100 pixels from the centre and now face the corners, which are about 141 away,
    // so the corners stay black.
    EXPECT_EQ(LitPixels(diamond, {0, 0, 20, 20}), 0) << "the corners turn away";
    EXPECT_EQ(LitPixels(diamond, {180, 180, 20, 20}), 0);
    // The picture's own corners point up and down now and reach past the window's edge. The strip
    // of 160 pixels at the top middle should be covered.
    EXPECT_GT(LitPixels(diamond, {90, 0, 20, 8}), 100) << "and reach out past the sides' middles";
    // The turn belongs to the picture only; layout still sees the unturned rectangle.
    EXPECT_EQ(ScreenRect(box).width, 200.0f);
}

TEST_F(Drawing, ATranslucentColourLetsWhatIsBelowShowThrough) {
    Element("Red", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0})
        .AddComponent<Engine::Image>()
        .SetColor({1, 0, 0, 1});
    auto& top = MakeCanvas("Top", 2);
    Element("Backdrop", top, {0, 0}, {1, 1}, {0, 0}, {0, 0})
        .AddComponent<Engine::Image>()
        .SetColor({0, 0, 0, 0.6f});
    // Black at 0.6 leaves 0.4 of the red below: 255 * 0.4 = 102.
    EXPECT_NEAR(Draw().At(100, 100).r, 102, 3);
}

TEST_F(Drawing, HigherCanvasesDrawOnTop) {
    auto& top = MakeCanvas("Top", 2);
    top.GetComponent<Engine::Canvas>()->SetScaler(false, {}, 0);
    // Green is added before red, so drawing in the order of creation would leave red on top and
    // fail.
    Element("Green", top, {0, 0}, {1, 1}, {0, 0}, {0, 0})
        .AddComponent<Engine::Image>()
        .SetColor({0, 1, 0, 1});
    Element("Red", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0})
        .AddComponent<Engine::Image>()
        .SetColor({1, 0, 0, 1});
    const Sdl::Colour centre = Draw().At(100, 100);
    EXPECT_EQ(centre.g, 255);
    EXPECT_EQ(centre.r, 0);
}

TEST_F(Drawing, ASceneFileBuildsInterfaceComponentsWithTheirSettings) {
    // The scene file names components by type, so the types have to be registered before the scene
    // is loaded.
    Engine::RegisterInterfaceComponents(registry);
    folder.Write("Scenes/Menu.json", R"({"children": [{"name": "Ui", "components": [
        {"type": "Canvas", "SortingOrder": 4, "ReferenceResolution": [200, 200]}], "children": [
        {"name": "Volume", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
         "components": [{"type": "Image", "Color": "#FF0000"},
                        {"type": "Slider", "MaxValue": 10, "Value": 7, "WholeNumbers": true}]},
        {"name": "Title", "components": [{"type": "Text", "Text": "Menu", "FontSize": 20, "Alignment": 4}]}]}]})");
    world->LoadScene("Menu");
    world->Frame();
    auto* slider = world->Find("Volume")->GetComponent<Engine::Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->Value(), 7.0f);
    // The number 4 in the file must arrive as the middle centre alignment. The sorting order is
    // not set on the text at all; it comes from the canvas above it.
    auto* title = world->Find("Title")->GetComponent<Engine::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Alignment(), Engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(title->SortingOrder(), 4);
    // The image is stretched over the whole window, so even a pixel near the corner shows the
    // colour from the file.
    EXPECT_EQ(Draw().At(5, 5).r, 255);
}

}  // namespace
}  // namespace UiTest
