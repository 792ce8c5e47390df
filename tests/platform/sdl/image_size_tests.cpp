// Images that declare more pixels than memory holds are refused before they are decoded.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/sdl/canvas.h"
#include "platform/sdl/frame.h"
#include "platform/sdl/image_size.h"
#include "platform/sdl/window.h"
#include "tests/platform/sdl/headless.h"

namespace Sdl {
namespace {

// Checks the size an image states at its head, first by handing PNG and SVG text straight to
// DeclaredImageSize, then by writing oversized files and asking a canvas and LoadFrame for them.
// PngHead makes the PNG input of both parts. The fixture writes each text to the same scratch
// path, so a new window has to follow each one, or the canvas could answer from what it remembers
// of that path.
std::string PngHead(unsigned width, unsigned height) {
    // The length is given because the literal holds zero bytes, where a plain conversion would
    // stop: 8 bytes of signature, 4 of chunk length and 4 of chunk name.
    std::string head("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG numbers go highest byte first: 640 is 0x280 and is written as 00 00 02 80.
    for (unsigned value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            head += static_cast<char>((value >> shift) & 0xFFU);
    return head;
}

TEST(DeclaredImageSize, ReadsWhatTheFileSaysOfItself) {
    struct Case {
        std::string head;
        std::optional<double> width;  // none: no size declared
        // Compared only where a width is expected; the 0 of the cases without a size is a filler.
        double height;
    };
    // An inch counts as 96 and a point as 96/72, so 2in gives 192 and 72pt gives 96. A percentage
    // or a missing side is taken from the viewBox.
    for (const Case& test : {
             Case{PngHead(640, 480), 640, 480},
             Case{PngHead(0xFFFFFFFF, 1), 4294967295.0, 1},
             Case{R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height='128'>)", 96, 128},
             Case{R"(<?xml version="1.0"?><!-- a picture --><svg width="2in" height="72pt">)", 192,
                  96},
             Case{R"(<svg viewBox="0 0 300,200">)", 300, 200},
             Case{R"(<svg stroke-width="5" width="10" viewBox="0 0 30 40">)", 10, 40},
             Case{R"(<svg width="100%" height="100%" viewBox="0 0 30 40">)", 30, 40},
             Case{R"(<svg width="1e9" height="1e9">)", 1e9, 1e9},
             Case{R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)", std::nullopt, 0},
             Case{"GIF89a", std::nullopt, 0},
             Case{"", std::nullopt, 0},
         }) {
        const auto size = DeclaredImageSize(test.head);
        ASSERT_EQ(size.has_value(), test.width.has_value()) << test.head;
        if (!size) continue;
        EXPECT_DOUBLE_EQ(size->width, *test.width) << test.head;
        EXPECT_DOUBLE_EQ(size->height, test.height) << test.head;
    }
}

class OversizedImageTest : public HeadlessTest {
protected:
    void SetUp() override { OpenWindow(); }
    void OpenWindow() {
        window = TestSupport::OpenHeadlessWindow(32, 32);
        ASSERT_NE(window, nullptr);
    }
    // Binary mode and the explicit size keep the line ends and zero bytes of a PNG head as they
    // are.
    void Write(const std::string& text) const {
        std::FILE* out = std::fopen(file.Path().c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }

    ScratchFile file{"huge.svg"};
    std::unique_ptr<Window> window;
};

TEST_F(OversizedImageTest, IsRefusedWithOneWarningAndShowsTheChecker) {
    // The 1 by 20000 picture has only 20000 pixels, so one long side is enough to be refused.
    for (
        const std::string& text :
        {std::string(
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="100000"><rect width="10" height="10"/></svg>)"),
         std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="9000" height="9000"/>)"),
         std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 20000"/>)"),
         PngHead(70000, 70000)}) {
        Write(text);
        WarningCapture warnings;
        Canvas& canvas = window->GetCanvas();
        EXPECT_TRUE(canvas.IsPlaceholder(canvas.Image(file.Path()))) << text;
        EXPECT_TRUE(canvas.IsPlaceholder(canvas.Image(file.Path()))) << text;
        // Counted after two requests, so the second must not warn again, and before LoadFrame,
        // whose own messages stay out of the count.
        EXPECT_EQ(warnings.Count("more than an image may have"), 1) << text;
        EXPECT_TRUE(LoadFrame(file.Path()).pixels.empty()) << text;
        OpenWindow();  // a fresh cache
    }
}

TEST_F(OversizedImageTest, AnImageAtTheLimitStillLoads) {
    Write(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8192" height="2"><rect width="8192" height="2" fill="#00ff00"/></svg>)");
    Canvas& canvas = window->GetCanvas();
    const Texture& texture = canvas.Image(file.Path());
    ASSERT_FALSE(canvas.IsPlaceholder(texture));
    EXPECT_EQ(texture.Width(), 8192);
}

}  // namespace
}  // namespace Sdl
