// A frame whose calls are the last frame's moved by whole pixels under one clip (a page of
// buttons swiped) is drawn by moving the last picture and drawing again only what that leaves
// wrong: after every frame of a run the picture must be exactly the one a canvas that draws
// every call at once makes of the same frame, and the runs meant to move must move.
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/canvas.h"
#include "platform/sdl/window.h"
#include "tests/platform/sdl/whole_frame_comparison.h"

namespace Sdl {
namespace {

using Geometry::Vector2;

constexpr int kWidth = 96;
constexpr int kHeight = 64;

// One frame: a background, a translucent veil over the clip, then under the clip a row of
// buttons from x, y on (each a translucent plate of its own colour, an unscaled image, a
// scaled image half a pixel off and a tinted scaled image), buttons wholly outside the window left
// out as the game leaves them out; then a bar above the clip and, if asked, a band reaching into
// it.
struct Shot {
    float x = 4.0f;
    float y = 16.0f;
    Rect clip{0, 8, kWidth, 48};
    bool band = false;
};

struct Run {
    std::string name;
    std::vector<Shot> shots;
    // Frames drawn by moving the last picture. The first frame and the first step draw whole:
    // only calls that stayed the same two frames running are kept as the picture below. None
    // where either way will do.
    std::optional<std::size_t> moved;
};

std::vector<Shot> Swiped(Shot first, std::vector<float> steps, bool vertical = false) {
    std::vector<Shot> shots{first};
    for (const float step : steps) {
        (vertical ? first.y : first.x) += step;
        shots.push_back(first);
    }
    return shots;
}

std::vector<Run> Runs() {
    const Shot start;
    Shot back = start;
    back.x = -30.0f;
    Shot inner = start;
    inner.clip = Rect{10, 12, 70, 36};  // cuts buttons off inside the window
    Shot banded = start;
    banded.band = true;
    Shot offClip = start;
    // Let through from the pixels it touches, the clip reaches a row further than the veil.
    offClip.clip = Rect{0.5f, 8.4f, kWidth, 47.3f};
    return {
        {"SwipedLeftOffTheWindow", Swiped(start, std::vector<float>(14, -3.0f)), 13},
        {"SwipedRightOnToTheWindow", Swiped(back, std::vector<float>(12, 5.0f)), 11},
        {"ToAndFroInOddSteps", Swiped(start, {-7, -1, 3, -11, -29, 13, 2, -5, -40, 23}), 9},
        // Moved by most of the clip, little is left to move.
        {"JumpsAlmostAcross", Swiped(start, {-80, 75, -2, 90}), std::nullopt},
        {"CutByAClipInsideTheWindow", Swiped(inner, {-3, -4, -5, -6, 7, 9, -13, -17, -2}), 8},
        {"Vertical", Swiped(start, {-3, -5, 4, -20, 14, 1}, true), 5},
        // Cut down to whole pixels, the buttons move by whole pixels, some parts more than
        // others, or not at all: what the chosen move leaves wrong is drawn again.
        {"ByFractionsOfAPixel", Swiped(start, {-0.5f, -0.25f, -1.5f, 2.75f, 0.5f, -0.75f}), 5},
        {"UnderABandReachingIntoTheClip", Swiped(banded, {-3, -3, -3}), 0},
        {"UnderAClipOffTheWholePixels", Swiped(offClip, {-3, -3, 5}), 2},
        {"UnderAClipOffTheWholePixelsVertical", Swiped(offClip, {3, 5, 12, 9, -4}, true), 4},
    };
}

class MovedPictureTest : public WholeFrameComparison<Shot>,
                         public testing::WithParamInterface<Run> {
protected:
    void SetUp() override {
        OpenWindows(kWidth, kHeight);
        if (HasFatalFailure()) return;
        Frame image{8, 8, {}};
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                image.pixels.push_back(Colour{
                    static_cast<Uint8>(x * 32), static_cast<Uint8>(y * 32),
                    static_cast<Uint8>(255 - x * y * 4), static_cast<Uint8>(80 + (x + y) * 12)});
        ASSERT_TRUE(SavePng(image, file.Path()));
    }

    static void Fill(Canvas& canvas, float x, float y, float w, float h, Colour colour) {
        canvas.FillConvexPolygon(
            std::vector<Vector2>{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, colour);
    }

    void Draw(Canvas& canvas, const Shot& shot) override {
        canvas.Clear(Colour{40, 60, 80, 255});
        Fill(canvas, 0, 0, kWidth, kHeight, Colour{43, 58, 85, 255});
        canvas.SetClip(shot.clip);
        Fill(canvas, shot.clip.x, shot.clip.y, shot.clip.width, shot.clip.height,
             Colour{0, 0, 0, 30});
        const Texture& texture = canvas.Image(file.Path());
        for (int i = 0; i < 6; ++i) {
            const float x = shot.x + static_cast<float>(i) * 22.0f;
            if (x + 22.0f < 0.0f || x > kWidth) continue;
            canvas.SetClip(std::nullopt);
            canvas.SetClip(shot.clip);
            // Each plate its own, as each button shows its own level.
            Fill(canvas, x, shot.y, 20, 24,
                 Colour{246, 239, static_cast<Uint8>(180 + i * 12), 200});
            canvas.DrawImage(texture, Rect{x + 2, shot.y + 2, 8, 8});
            canvas.DrawImage(texture, Rect{x + 6.5f, shot.y + 9, 13, 11});
            canvas.DrawImage(texture, Rect{x - 1, shot.y + 14, 9, 12}, Colour{244, 197, 66, 230});
        }
        canvas.SetClip(std::nullopt);
        Fill(canvas, 0, 0, kWidth, 8, Colour{31, 42, 64, 255});
        canvas.DrawImage(texture, Rect{40, 1, 6, 6});
        if (shot.band) Fill(canvas, 30, 4, 20, 20, Colour{200, 40, 40, 120});
    }

    ScratchFile file{"button.png"};
};

TEST_P(MovedPictureTest, EveryFrameIsThePictureOfDrawingItWhole) {
    ExpectEveryFrameDrawnWhole(GetParam().shots);
    if (HasFatalFailure()) return;
    if (GetParam().moved) {
        EXPECT_EQ(noting->GetCanvas().MovedFrames(), *GetParam().moved);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, MovedPictureTest, testing::ValuesIn(Runs()),
                         [](const testing::TestParamInfo<Run>& run) { return run.param.name; });

}  // namespace
}  // namespace Sdl
