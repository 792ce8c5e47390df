/*
 * Draws the info dialog without a visible window in four languages, each in portrait and
 * landscape, and checks it in three ways: the texts and buttons it holds, the place of its parts
 * on the screen, and the colour of a few pixels. Each picture is also saved as a PNG. The language
 * has to be set before the dialog opens, and the transition has to end before anything is measured
 * or drawn.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/ui/interface_layout.h"
#include "platform/sdl/frame.h"
#include "tests/support/headless_window_test.h"
#include "tests/velmora/ui/dialog_fixture.h"

namespace VelmoraTest {
namespace {

struct Shot {
    const char* language;
    int width;
    int height;
};

// Serves both as the test's name and as part of the picture's file name, for example
// "English_1080x1920". GoogleTest accepts just letters, digits and underscores in such names, so a
// language with a space or hyphen would not work.
std::string Name(const ::testing::TestParamInfo<Shot>& info) {
    return std::string(info.param.language) + "_" + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
}

// The info dialog as a player sees it, drawn headless; the pictures are kept in the build folder.
class InfoDialogScreenshot : public TestSupport::HeadlessWindowTest<DialogTest>,
                             public ::testing::WithParamInterface<Shot> {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        OpenWindow(GetParam().width, GetParam().height);
    }
    [[nodiscard]] Engine::Rect ScreenRect(const DialogInstance& dialog, std::string_view part) {
        return *world->Service<Engine::InterfaceLayout>().ScreenRectOf(Part(dialog, part));
    }
};

TEST_P(InfoDialogScreenshot, ShowsTheLocalisedMessageWithOnlyTheOkButton) {
    ChangeLanguage(GetParam().language);
    DialogInstance* dialog = manager->ShowInfo({.TextKey = "GeneralMessage.NoInternet"});
    ASSERT_NE(dialog, nullptr);
    // Measuring or drawing during the opening transition could catch the panel away from its final
    // place or colour.
    Settle();

    EXPECT_EQ(TextOf(*dialog, "ph_Title"),
              TextIn("GeneralMessage.Info.Title", GetParam().language));
    EXPECT_EQ(TextOf(*dialog, "ph_Text"), TextIn("GeneralMessage.NoInternet", GetParam().language));
    EXPECT_TRUE(Shows(*dialog, "ph_Title"));
    EXPECT_TRUE(Shows(*dialog, "ph_Text"));
    EXPECT_FALSE(Shows(*dialog, "ph_Text2"));
    EXPECT_FALSE(Shows(*dialog, "ph_Image"));
    EXPECT_EQ(ShownButtons(*dialog), std::vector<std::string>{"OkButton"});

    const Engine::Rect panel = ScreenRect(*dialog, "Panel");
    const Engine::Rect ok = ScreenRect(*dialog, "OkButton");
    EXPECT_GE(panel.x, 0.0f);
    EXPECT_LE(panel.x + panel.width, static_cast<float>(GetParam().width));
    EXPECT_GE(panel.y, 0.0f);
    EXPECT_LE(panel.y + panel.height, static_cast<float>(GetParam().height));
    EXPECT_GE(ok.height, 100.0f) << "a finger-sized button";

    const Sdl::Frame frame = Draw();
    const std::filesystem::path folder = std::filesystem::path(TANGRAM_BIN_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    // Name expects GoogleTest's parameter record, so one is built here. Its index, 0, does not
    // affect the result, which is for example "info_dialog_German_1920x1080.png".
    EXPECT_TRUE(
        Sdl::SavePng(frame, (folder / ("info_dialog_" + Name({GetParam(), 0}) + ".png")).string()));

    // The paper-coloured panel, the green header and the backdrop dimming the rest.
    const auto at = [&frame](float x, float y) {
        return frame.At(static_cast<int>(x), static_cast<int>(y));
    };
    // The samples are taken a few pixels inside the measured rectangles, so they follow the panel
    // as its size changes. Limits instead of exact colours leave room for small differences in
    // drawing.
    const Sdl::Colour paper = at(panel.x + 20, panel.y + panel.height / 2);
    EXPECT_GT(paper.r, 230);
    EXPECT_GT(paper.g, 220);
    const Sdl::Colour header = at(panel.x + 10, panel.y + 10);
    EXPECT_GT(header.g, header.r);
    const Sdl::Colour button = at(ok.x + 10, ok.y + 10);
    EXPECT_GT(button.g, button.r) << "the OK button is drawn";
    // Assumes that the panel leaves the top left corner free in both orientations, so this pixel
    // shows the dimmed backdrop.
    const Sdl::Colour outside = at(5, 5);
    EXPECT_LT(outside.r, 60);
}

INSTANTIATE_TEST_SUITE_P(Languages, InfoDialogScreenshot,
                         ::testing::Values(Shot{"English", 1080, 1920}, Shot{"English", 1920, 1080},
                                           Shot{"German", 1080, 1920}, Shot{"German", 1920, 1080},
                                           Shot{"French", 1080, 1920}, Shot{"French", 1920, 1080},
                                           Shot{"Spanish", 1080, 1920},
                                           Shot{"Spanish", 1920, 1080}),
                         Name);

}  // namespace
}  // namespace VelmoraTest
