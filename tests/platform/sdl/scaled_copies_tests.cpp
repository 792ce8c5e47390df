// An image drawn at another size than its own is scaled once and the copy drawn from then on:
// the picture must be exactly the one the renderer makes scaling it in every draw.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/canvas.h"
#include "platform/sdl/window.h"
#include "tests/platform/sdl/headless.h"

namespace Sdl {
namespace {

// Draws the same scaled image for several frames and compares each picture with the first, which
// the renderer scaled itself. Each Case gives the place, tint, filtering and clip of one draw and
// says whether a copy should come of it; the fixture writes the source image and Draw paints one
// frame, reads it back and presents it. ScaledImages tells whether the canvas holds a copy, so a
// case cannot pass merely because nothing was ever copied. A last test follows a copy from its
// making until it is dropped.
struct Case {
    std::string name;
    Rect destination;
    Colour tint = kWhite;
    bool filtered = false;  // scaled smoothly, as scaled texts are
    std::optional<Rect> clip = std::nullopt;
    // Checked after four frames as a count of 1 or 0. Being cut by a clip does not settle it
    // alone: two cases are cut and only one of them expects no copy.
    bool copied = true;  // whether a copy draws it
};

std::vector<Case> Cases() {
    return {
        {"Larger", {5, 4, 37, 29}, Colour{200, 120, 40, 255}},
        {"Smaller", {9, 3, 5, 6}, Colour{200, 120, 40, 255}},
        {"AtFractionsOfPixels", {5.6f, 4.3f, 20.7f, 13.9f}, Colour{200, 120, 40, 255}},
        // The renderer blends a plain unscaled copy with other rounding: scaled in each draw.
        {"Plain", {5, 4, 37, 29}, kWhite, false, std::nullopt, false},
        {"Translucent", {5, 4, 37, 29}, Colour{255, 255, 255, 90}},
        {"Filtered", {5, 4, 37, 29}, kWhite, true},
        {"FilteredAndTinted", {2, 2, 11, 50}, Colour{90, 200, 255, 170}, true},
        {"ReachingOutOfTheWindow", {-7, 30, 40, 30}},
        {"InsideAClip", {5, 4, 37, 29}, Colour{200, 120, 40, 255}, false, Rect{2, 2, 50, 40}},
        {"CutByAClip",
         {5, 4, 37, 29},
         Colour{200, 120, 40, 255},
         false,
         Rect{10.5f, 8, 20, 10},
         false},
        {"OutOfTheWindowAndCutByAClip", {-7, 30, 40, 30}, kWhite, true, Rect{0, 35, 20, 8}},
        {"AtItsOwnSize", {5, 4, 8, 6}, kWhite, false, std::nullopt, false},
    };
}

// The first pixel that differs, as "x,y: r g b a against r g b a"; empty when none does.
std::string FirstDifference(const Frame& a, const Frame& b) {
    // Stops at the shorter frame, so a difference in the shared pixels is reported before one in
    // size. With a width of 64, pixel 200 is reported as 8,3.
    for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) {
        const Colour p = a.pixels[i];
        const Colour q = b.pixels[i];
        if (p == q) continue;
        const auto width = static_cast<std::size_t>(a.width);
        return std::to_string(i % width) + "," + std::to_string(i / width) + ": " +
               std::to_string(p.r) + " " + std::to_string(p.g) + " " + std::to_string(p.b) + " " +
               std::to_string(p.a) + " against " + std::to_string(q.r) + " " + std::to_string(q.g) +
               " " + std::to_string(q.b) + " " + std::to_string(q.a);
    }
    return a.pixels.size() == b.pixels.size() ? "" : "another size";
}

class ScaledCopyTest : public HeadlessTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        Frame image{8, 6, {}};
        // The factors make neighbours differ strongly, so sampling the wrong pixel shows: red is
        // 222 at i = 6 and wraps to 3 at i = 7. Every fourth pixel is opaque and the others take
        // varied alphas, so blending is tested too.
        for (int i = 0; i < 48; ++i)
            image.pixels.push_back(Colour{
                static_cast<std::uint8_t>(i * 37 % 256), static_cast<std::uint8_t>(i * 91 % 256),
                static_cast<std::uint8_t>(i * 53 % 256),
                static_cast<std::uint8_t>(i % 4 == 0 ? 255 : i * 29 % 256)});
        ASSERT_TRUE(SavePng(image, file.Path()));
    }

    static std::unique_ptr<Window> Open() { return TestSupport::OpenHeadlessWindow(64, 64); }

    // One frame over a background of stripes, so blending shows in every pixel.
    Frame Draw(Window& window) {
        Canvas& canvas = window.GetCanvas();
        const Case& shot = GetParam();
        canvas.Clear(Colour{30, 60, 90, 255});
        for (float x = 0; x < 64; x += 8)
            canvas.FillConvexPolygon(
                std::vector<Geometry::Vector2>{{x, 0}, {x + 4, 0}, {x + 4, 64}, {x, 64}},
                Colour{220, 180, 20, 255});
        const Texture& texture = canvas.Image(file.Path());
        // The scale mode belongs to the texture, so it has to be set before the draw that should
        // use it.
        if (GetParam().filtered) SDL_SetTextureScaleMode(texture.Get(), SDL_ScaleModeLinear);
        // Set only after the stripes, which must cover the whole window, and cleared again below
        // so that the next frame's stripes are not cut.
        canvas.SetClip(shot.clip);
        canvas.DrawImage(texture, shot.destination, shot.tint);
        canvas.SetClip(std::nullopt);
        // Read before Present, since SDL does not promise that the drawn picture outlasts it.
        Frame frame = canvas.ReadFrame();
        window.Present();
        return frame;
    }

    ScratchFile file{"scaled.png"};
};

TEST_P(ScaledCopyTest, DrawsThePixelsOfScalingInEveryDraw) {
    const std::unique_ptr<Window> window = Open();
    ASSERT_NE(window, nullptr);
    const Frame scaledInTheDraw = Draw(*window);
    // Without a copy at this point, the first frame is known to be the renderer's own scaling and
    // can serve as the measure for the rest.
    EXPECT_EQ(window->GetCanvas().ScaledImages(), 0U) << "a size drawn once is not copied";
    for (int frame = 1; frame < 4; ++frame) {
        const Frame again = Draw(*window);
        EXPECT_EQ(FirstDifference(again, scaledInTheDraw), "") << "frame " << frame;
    }
    EXPECT_EQ(window->GetCanvas().ScaledImages(), GetParam().copied ? 1U : 0U);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaledCopyTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& shot) { return shot.param.name; });

// Reuses the image from SetUp under TEST_F, where there is no parameter; Draw calls GetParam, so
// the test below draws for itself.
class ScaledCopyLifeTest : public ScaledCopyTest {};

TEST_F(ScaledCopyLifeTest, ASizeChangingEveryFrameIsNeverCopiedAndAnUnusedCopyIsDropped) {
    const std::unique_ptr<Window> window = Open();
    ASSERT_NE(window, nullptr);
    Canvas& canvas = window->GetCanvas();
    const Texture& texture = canvas.Image(file.Path());
    // Translucent, because a plain opaque draw is not copied at all, and the zero below would then
    // prove nothing.
    constexpr Colour kTint{255, 255, 255, 200};
    for (int frame = 0; frame < 20; ++frame) {
        // Widths run from 10 to 29, each drawn in one frame only, and none is the 30 by 30 used
        // next.
        canvas.DrawImage(texture, Rect{0, 0, 10.0f + static_cast<float>(frame), 10}, kTint);
        window->Present();
    }
    EXPECT_EQ(canvas.ScaledImages(), 0U) << "a picture growing by a pixel a frame";
    for (int frame = 0; frame < 3; ++frame) {
        canvas.DrawImage(texture, Rect{0, 0, 30, 30}, kTint);
        canvas.DrawImage(texture, Rect{30, 30, 30, 30}, kTint);  // the same size: the same copy
        window->Present();
    }
    EXPECT_EQ(canvas.ScaledImages(), 1U);
    // Nothing is drawn here, so presenting frames is by itself enough to age the copy.
    for (int frame = 0; frame < 400; ++frame) window->Present();
    EXPECT_EQ(canvas.ScaledImages(), 0U) << "a copy not drawn for seconds";
}

}  // namespace
}  // namespace Sdl
