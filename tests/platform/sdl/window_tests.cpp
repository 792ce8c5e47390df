/*
 * Checks the size, density, resizing and text input of a headless window. The fixture opens a new
 * window of 90 by 160 for each test. The resize test follows the change both through the event
 * queue and through a frame read back from the canvas.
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
        WindowSettings settings;
        settings.width = 90;
        settings.height = 160;
        settings.headless = true;
        window = Window::Open(settings);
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
    // Removes events left over from opening the window, so the one found below comes from Resize.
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
    // Column 150 lies beyond the old width of 90, so a white pixel there shows that the canvas
    // grew too.
    EXPECT_EQ(frame.At(150, 80), kWhite);
}

TEST_F(WindowTest, TextInputCanBeSwitchedOnAndOff) {
    window->SetTextInput(true);
    EXPECT_TRUE(SDL_IsTextInputActive());
    window->SetTextInput(false);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
}  // namespace Sdl
