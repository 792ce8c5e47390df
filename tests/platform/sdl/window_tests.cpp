/*
 * Checks a window opened without a screen: its size and density, the event a resize queues, the
 * switch for text input and, apart from any window, the arithmetic that fits a wanted size into a
 * screen area. Each WindowTest case gets its own 90 by 160 window from SetUp, then polls its
 * events or reads pixels back from its canvas.
 */
#include <gtest/gtest.h>

#include "platform/sdl/events.h"
#include "platform/sdl/window.h"
#include "tests/platform/sdl/headless.h"

namespace Sdl {
namespace {

class WindowTest : public HeadlessTest {
protected:
    void SetUp() override {
        window = TestSupport::OpenHeadlessWindow(90, 160);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // a null window.
        ASSERT_NE(window, nullptr);
    }

    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, HeadlessWindowHasItsSizeInPixelsAndTheDefaultDensity) {
    EXPECT_EQ(window->Width(), 90);
    EXPECT_EQ(window->Height(), 160);
    EXPECT_EQ(window->PixelsPerPoint(), 1.0f);
    EXPECT_EQ(window->DotsPerInch(), 160.0f);
    EXPECT_TRUE(window->Headless());
}

TEST_F(WindowTest, ResizeChangesTheDrawingAreaAndIsReported) {
    // Empties the queue first, so that a size event left from opening the window cannot be taken
    // for the one Resize causes.
    std::ignore = PollEvents(*window);
    window->Resize(160, 90);
    const std::vector<Event> events = PollEvents(*window);
    const auto resized = std::find_if(events.begin(), events.end(), [](const Event& e) {
        return std::holds_alternative<WindowResized>(e);
    });
    ASSERT_NE(resized, events.end());
    EXPECT_EQ(std::get<WindowResized>(*resized).width, 160);
    EXPECT_EQ(std::get<WindowResized>(*resized).height, 90);

    window->GetCanvas().Clear(kWhite);
    const Frame frame = window->GetCanvas().ReadFrame();
    EXPECT_EQ(frame.width, 160);
    EXPECT_EQ(frame.height, 90);
    // Column 150 lies beyond the old width of 90, so this pixel exists only if the canvas grew
    // with the window.
    EXPECT_EQ(frame.At(150, 80), kWhite);
}

TEST_F(WindowTest, TextInputCanBeSwitchedOnAndOff) {
    window->SetTextInput(true);
    EXPECT_TRUE(SDL_IsTextInputActive());
    window->SetTextInput(false);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST(FitWindowSize, KeepsWhatFitsAndShrinksTheRestInItsAspect) {
    struct Case {
        WindowSize wanted;
        WindowSize area;
        WindowSize fitted;
    };
    for (const Case& c : {
             // The height limits here: 1024 / 1280 = 0.8 and 720 * 0.8 = 576. In the next row 720
             // * 1080 / 1280 = 607.5 is expected as 607, so fractions are dropped.
             Case{{720, 1280}, {1280, 1024}, {576, 1024}},  // the default on a 1280x1024 screen
             Case{{720, 1280}, {1920, 1080}, {607, 1080}},
             Case{{720, 1280}, {1080, 1920}, {720, 1280}},   // fits: as asked
             Case{{720, 1280}, {720, 1280}, {720, 1280}},    // exactly
             Case{{2560, 1080}, {1920, 1080}, {1920, 810}},  // too wide
             Case{{500, 500}, {0, 0}, {500, 500}},           // no area known: as asked
             Case{{16384, 64}, {100, 100}, {100, 1}},        // never below a pixel
         }) {
        EXPECT_EQ(FitWindowSize(c.wanted, c.area), c.fitted)
            << c.wanted.width << "x" << c.wanted.height << " in " << c.area.width << "x"
            << c.area.height;
    }
}

}  // namespace
}  // namespace Sdl
