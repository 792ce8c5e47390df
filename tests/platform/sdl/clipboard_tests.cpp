// The clipboard the invitation link goes to, on SDL without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/sdl/clipboard.h"
#include "tests/support/headless_sdl.h"

namespace {

TEST(ClipboardTest, TextPutThereIsReadBackWholeAndReplacedByTheNext) {
    // Held to the end of the test, as the clipboard calls need SDL running.
    const std::unique_ptr<Sdl::System> sdl = TestSupport::StartHeadlessSdl();
    ASSERT_NE(sdl, nullptr);
    const std::string link = "http://127.0.0.1:8787/invite/ABCDEFGHJK";
    ASSERT_TRUE(Sdl::SetClipboardText(link));
    EXPECT_EQ(Sdl::ClipboardText(), link);
    // Checks that a second text replaces the first rather than adding to it; each middle dot is
    // two bytes in UTF-8.
    ASSERT_TRUE(Sdl::SetClipboardText("Freund · ami · amigo"));
    EXPECT_EQ(Sdl::ClipboardText(), "Freund · ami · amigo") << "UTF-8 goes through as it is";
}

}  // namespace
