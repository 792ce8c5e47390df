// Frames noted between BeginFrame and FinishFrame draw only what changed over a kept picture
// of what did not: after every frame of a run the picture must be exactly the one a canvas
// that draws every call at once makes of the same frame.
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

// One frame of a small scene: an opaque background, a translucent backdrop over all of it, an
// image, then a square that may be clipped, then a translucent bar on top.
struct Shot {
    Colour backdrop{0, 0, 0, 128};
    bool image = true;
    float squareX = 8.0f;
    std::optional<Rect> clip;
    bool bar = true;
    std::optional<Rect> barClip;  // set before the bar, after the square's clip is cleared
};

struct Run {
    std::string name;
    std::vector<Shot> shots;
};

std::vector<Shot> Moving(Shot first, int frames, float step) {
    std::vector<Shot> shots;
    for (int i = 0; i < frames; ++i) {
        shots.push_back(first);
        first.squareX += step;
    }
    return shots;
}

std::vector<Run> Runs() {
    const Shot still;
    Shot dimmer = still;
    dimmer.backdrop = Colour{0, 0, 0, 200};
    Shot clipped = still;
    clipped.clip = Rect{4, 4, 16, 30};  // cuts the square off
    Shot bare = still;
    bare.bar = false;
    Shot noImage = still;
    noImage.image = false;
    Shot barHalved = still;
    barHalved.barClip = Rect{0, 0, 32, 48};
    Shot barCut = still;
    barCut.barClip = Rect{0, 0, 10, 48};
    std::vector<Run> runs{
        {"Still", {still, still, still, still}},
        {"MovingSquare", Moving(still, 6, 3.0f)},
        {"MovingSquareThenStill", Moving(still, 4, 3.0f)},
        {"BackdropChangesUnderAKeptPicture", Moving(still, 3, 3.0f)},
        {"ClipInForceWhereThePictureIsKept", Moving(clipped, 5, 2.0f)},
        {"LastCallsGoAndComeBack", {still, still, bare, bare, still, still}},
        {"ImageGoesAndComesBack", {still, still, noImage, noImage, still, noImage}},
        // The bar's call stays the same at the end while the clip before it changes.
        {"ClipOfTheLastCallChanges", {still, still, barHalved, barHalved, barCut, still, barCut}},
    };
    runs[2].shots.insert(runs[2].shots.end(), 3, runs[2].shots.back());
    for (int i = 0; i < 3; ++i) runs[3].shots.push_back(i % 2 == 0 ? dimmer : still);
    for (Shot& shot : Moving(still, 3, 3.0f)) runs[3].shots.push_back(shot);
    return runs;
}

class KeptPictureTest : public WholeFrameComparison<Shot>, public testing::WithParamInterface<Run> {
protected:
    void SetUp() override {
        OpenWindows(64, 48);
        if (HasFatalFailure()) return;
        const Frame image{
            2, 2, {Colour{255, 0, 0, 255}, Colour{0, 0, 255, 160}, kWhite, Colour{0, 0, 0, 0}}};
        ASSERT_TRUE(SavePng(image, file.Path()));
    }

    void Draw(Canvas& canvas, const Shot& shot) override {
        const std::vector<Vector2> everything{{0, 0}, {128, 0}, {0, 128}};
        canvas.Clear(Colour{40, 60, 80, 255});
        canvas.FillTriangles(everything, shot.backdrop);
        if (shot.image) canvas.DrawImage(canvas.Image(file.Path()), Rect{20, 6, 30, 30});
        canvas.SetClip(shot.clip);
        const float x = shot.squareX;
        canvas.FillConvexPolygon(std::vector<Vector2>{{x, 10}, {x + 14, 12}, {x + 12, 30}, {x, 26}},
                                 Colour{250, 200, 0, 190});
        canvas.SetClip(std::nullopt);
        if (shot.barClip) canvas.SetClip(shot.barClip);
        if (shot.bar)
            canvas.DrawImage(canvas.Image(file.Path()), Rect{0, 40, 64, 8},
                             Colour{255, 255, 255, 100});
        canvas.SetClip(std::nullopt);
    }

    ScratchFile file{"kept.png"};
};

TEST_P(KeptPictureTest, EveryFrameIsThePictureOfDrawingItWhole) {
    ExpectEveryFrameDrawnWhole(GetParam().shots);
}

INSTANTIATE_TEST_SUITE_P(Runs, KeptPictureTest, testing::ValuesIn(Runs()),
                         [](const testing::TestParamInfo<Run>& run) { return run.param.name; });

class KeptPictureDrawnOverTest : public KeptPictureTest {};

// Only where a frame changes is drawn again, over the picture of the last frame: a call drawn
// at once between two frames (outside them) must not stay in the picture of the next.
TEST_F(KeptPictureDrawnOverTest, AFrameAfterDrawingOutsideFramesIsDrawnWhole) {
    Canvas& canvas = noting->GetCanvas();
    std::vector<Shot> shots = Moving(Shot{}, 4, 2.0f);
    for (const Shot& shot : shots) {
        canvas.BeginFrame();
        Draw(canvas, shot);
        canvas.FinishFrame();
        noting->Present();
    }
    canvas.FillTriangles(std::vector<Vector2>{{0, 0}, {128, 0}, {0, 128}},
                         Colour{255, 0, 255, 255});
    Shot last = shots.back();
    last.squareX += 2.0f;
    canvas.BeginFrame();
    Draw(canvas, last);
    canvas.FinishFrame();
    Draw(direct->GetCanvas(), last);
    EXPECT_EQ(canvas.ReadFrame().pixels, direct->GetCanvas().ReadFrame().pixels);
}

class KeptPictureChangeTest : public KeptPictureTest {};

TEST_F(KeptPictureChangeTest, AFrameLikeTheLastDrawsNothingAndAnyChangedCallDrawsAgain) {
    Canvas& canvas = noting->GetCanvas();
    auto frame = [&](const Shot& shot) {
        canvas.BeginFrame();
        Draw(canvas, shot);
        return canvas.FinishFrame();
    };
    const Shot still;
    EXPECT_TRUE(frame(still)) << "the first frame";
    EXPECT_FALSE(frame(still));
    Shot moved = still;
    moved.squareX += 1.0f;
    EXPECT_TRUE(frame(moved));
    Shot tinted = moved;
    tinted.backdrop.a = 127;
    EXPECT_TRUE(frame(tinted));
    Shot otherClip = tinted;
    otherClip.clip = Rect{0, 0, 10, 10};
    EXPECT_TRUE(frame(otherClip));
    EXPECT_FALSE(frame(otherClip));
}

}  // namespace
}  // namespace Sdl
