#pragma once
// Two windows drawing the same frames: one notes each frame's calls and draws only what changed
// (the canvas under test), the other draws every call at once. After every frame their pictures
// must be the same.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/sdl/canvas.h"
#include "platform/sdl/window.h"
#include "tests/platform/sdl/headless.h"

namespace Sdl {

template <class Shot>
class WholeFrameComparison : public HeadlessTest {
protected:
    void OpenWindows(int width, int height) {
        noting = TestSupport::OpenHeadlessWindow(width, height);
        direct = TestSupport::OpenHeadlessWindow(width, height);
        ASSERT_NE(noting, nullptr);
        ASSERT_NE(direct, nullptr);
    }

    virtual void Draw(Canvas& canvas, const Shot& shot) = 0;

    void ExpectEveryFrameDrawnWhole(const std::vector<Shot>& shots) {
        for (std::size_t i = 0; i < shots.size(); ++i) {
            noting->GetCanvas().BeginFrame();
            Draw(noting->GetCanvas(), shots[i]);
            noting->GetCanvas().FinishFrame();
            Draw(direct->GetCanvas(), shots[i]);
            ASSERT_EQ(noting->GetCanvas().ReadFrame().pixels,
                      direct->GetCanvas().ReadFrame().pixels)
                << "frame " << i;
            noting->Present();
            direct->Present();
        }
    }

    std::unique_ptr<Window> noting;
    std::unique_ptr<Window> direct;
};

}  // namespace Sdl
