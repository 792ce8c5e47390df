// The main menu: its counters, the banner room kept when the player comes back, and Play.
#include <string>

#include "tests/shell/menu/menu_scene_fixture.h"

namespace ShellTest {
namespace {

// Checks the banner room against a table of screens, then the menu's counters and its Play button
// in the real scene. A stored ShowBannerOnMainMenuScreen value makes a menu visit count as a
// return instead of a cold start, so the return test writes it before the menu loads. The Play
// tests replace TutorialStep1 to decide whether there is a tutorial and when it lets the scene
// change go on.
struct RoomCase {
    int height;
    float dpi;
    float expected;
};

class BannerRoomTest : public ::testing::TestWithParam<RoomCase> {};

// The scale is the density over 160: at 320 it is 2, so the expected 128 is a banner of 64 raised
// twice.
TEST_P(BannerRoomTest, IsTheBannerHeightTimesTheDisplayScale) {
    EXPECT_FLOAT_EQ(BannerRoom(GetParam().height, GetParam().dpi), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerRoomTest,
                         ::testing::Values(RoomCase{1920, 480.0f, 450.0f},  // 150 raised 3 times
                                           RoomCase{1280, 0.0f, 90.0f},     // no density: 160
                                           RoomCase{800, 320.0f, 128.0f},
                                           RoomCase{1000, 240.0f, 150.0f}));  // 100 at 1.5

class MenuControllerTest : public MenuSceneTest {};

TEST_F(MenuControllerTest, AColdStartIsCountedAndLeavesNoRoomForABanner) {
    OpenMenu();
    EXPECT_TRUE(Menu().ColdStart);
    EXPECT_EQ(PreferencesFactory::GetInt("CountMainMenuColdStart", 0), 1);
    EXPECT_EQ(PreferencesFactory::GetInt("CountMainMenuClicks", 0), 0);
    EXPECT_FLOAT_EQ(Object("Container").Rect()->offsetMin.y, 0.0f);
}

TEST_F(MenuControllerTest, AReturnIsCountedAndRaisesTheContentAboveTheBanner) {
    world->GetScreen().SetDpi(480.0f);
    // The value has to be stored after the game is set up and before the menu loads, since the
    // menu uses it up on the way in.
    OpenMenu(1080, 1920, [] { PreferencesFactory::SetInt("ShowBannerOnMainMenuScreen", 1); });
    EXPECT_FALSE(Menu().ColdStart);
    EXPECT_FALSE(PreferencesFactory::HasKey("ShowBannerOnMainMenuScreen"));
    EXPECT_EQ(PreferencesFactory::GetInt("CountMainMenuClicks", 0), 1);
    EXPECT_EQ(PreferencesFactory::GetInt("CountMainMenuColdStart", 0), 0);
    EXPECT_FLOAT_EQ(Object("Container").Rect()->offsetMin.y, 450.0f);
}

TEST_F(MenuControllerTest, PlayOnAFreshInstallRunsTheTutorialThenGoesStraightOn) {
    OpenMenu();
    int tutorials = 0;
    std::function<void()> finish;
    // Keeps the callback instead of calling it, so the test chooses when the tutorial ends.
    Menu().TutorialStep1 = [&](std::function<void()> done) {
        ++tutorials;
        finish = std::move(done);
    };
    Menu().Play();
    EXPECT_FALSE(Menu().ColdStart);
    EXPECT_EQ(tutorials, 1);
    EXPECT_EQ(PreferencesFactory::GetInt("TutorialMenuShow", 0), 1);
    EXPECT_NE(FileText().find("TutorialMenuShow"), std::string::npos) << "saved at once";
    // This is 15 frames and the next wait adds 6, so the object must disappear between 0.25 and
    // 0.35 seconds after Play.
    Seconds(0.25f);
    EXPECT_TRUE(Object("Container").FindChild("Portrait/Mummy")->ActiveSelf());
    Seconds(0.1f);
    EXPECT_FALSE(Object("Container").FindChild("Portrait/Mummy")->ActiveSelf());
    EXPECT_FALSE(Object("Container").FindChild("Landscape/Mummy")->ActiveSelf());
    EXPECT_EQ(world->SceneName(), "Menu") << "the tutorial's step holds the menu";
    finish();
    Frames(3);
    EXPECT_EQ(world->SceneName(), "Levels");

    world->LoadScene("Menu");
    Frames(2);
    Menu().TutorialStep1 = [&](std::function<void()> /*done*/) { ++tutorials; };
    Menu().Play();
    Frames(3);
    EXPECT_EQ(tutorials, 1) << "the opening step runs once per installation";
    EXPECT_EQ(world->SceneName(), "Levels");
}

TEST_F(MenuControllerTest, PlayWithoutATutorialGoesOnAndKeepsTheFirstRunForIt) {
    OpenMenu();
    Menu().TutorialStep1 = nullptr;  // a menu scene without the tutorial
    Menu().Play();
    Frames(3);
    EXPECT_EQ(world->SceneName(), "Levels");
    // With the key still absent, a later menu that has the tutorial can run it.
    EXPECT_FALSE(PreferencesFactory::HasKey("TutorialMenuShow"));
}

}  // namespace
}  // namespace ShellTest
