// The game's orientation follows the device's real orientations and is announced once per
// change; lying flat keeps what was there.
#include "velmora/display/components/device_rotation_listener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/velmora/game_fixture.h"
#include "velmora/display/messages/new_device_orientation_message.h"

namespace {

using Engine::DeviceOrientation;
using Velmora::Display::Components::DeviceRotationListener;
using Velmora::Display::Messages::NewDeviceOrientationMessage;

class DeviceRotationListenerTest : public VelmoraTest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame();
        // The subscription goes through GameManager, so the game is started first.
        recorder.Listen<NewDeviceOrientationMessage>();
    }

    // The screen is set before the listener exists, so its first frame already reads the held
    // orientation.
    DeviceRotationListener& StartListener(int width, int height, DeviceOrientation held) {
        Hold(width, height, held);
        auto& listener = world->CreateObject("Listener").AddComponent<DeviceRotationListener>();
        Frames(1);
        return listener;
    }
    void Hold(int width, int height, DeviceOrientation held) {
        world->GetScreen().Resize(width, height);
        world->GetScreen().SetOrientation(held);
    }
    // The messages delivered once the turn was seen and the bus handed it on.
    std::vector<std::string> Announced() {
        Frames(2);
        // Taking the texts empties the recorder, so each call answers only for what came since the
        // last one; the checks for silence after an earlier message rest on this.
        return std::exchange(recorder.Texts, {});
    }
};

// A flat reading names no side, so the start falls back on the shape: 1280 wide by 720 high gives
// LandscapeLeft. That choice is stored without a message, and lifting the device into the same
// orientation is then no change; Portrait is the first one.
TEST_F(DeviceRotationListenerTest, FlatOnATableWithAWideScreenItIsLandscapeLeftAndSaysNothing) {
    DeviceRotationListener& listener = StartListener(1280, 720, DeviceOrientation::FaceUp);
    EXPECT_EQ(listener.orientation(), DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(listener.Orientation(), "Landscape");
    EXPECT_TRUE(Announced().empty());

    world->GetScreen().SetOrientation(DeviceOrientation::FaceDown);
    EXPECT_TRUE(Announced().empty()) << "turned over, still flat";
    world->GetScreen().SetOrientation(DeviceOrientation::LandscapeLeft);
    EXPECT_TRUE(Announced().empty()) << "lifted into the orientation it had already";
    world->GetScreen().SetOrientation(DeviceOrientation::Portrait);
    // The name comes twice because the recorder writes Name() before ToString(), and the text form
    // opens with the name too.
    EXPECT_EQ(Announced(),
              std::vector<std::string>{"NewDeviceOrientationMessage: NewDeviceOrientationMessage "
                                       "Orientation: Portrait"});
    EXPECT_EQ(listener.orientation(), DeviceOrientation::Portrait);
}

// A real reading at the start is announced although nothing turned, unlike a flat start. That
// first message has to be taken out before the turn, or the count after it would be two.
TEST_F(DeviceRotationListenerTest, TheFirstRealReadingIsAnnouncedAndEachTurnOnce) {
    DeviceRotationListener& listener = StartListener(1280, 720, DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(listener.orientation(), DeviceOrientation::LandscapeLeft);
    const std::vector<std::string> first = Announced();
    ASSERT_EQ(first.size(), 1u) << "the start's reading";
    EXPECT_NE(first.front().find("LandscapeLeft"), std::string::npos);

    world->GetScreen().SetOrientation(DeviceOrientation::LandscapeRight);
    const std::vector<std::string> turned = Announced();
    ASSERT_EQ(turned.size(), 1u) << "left to right is one turn";
    EXPECT_NE(turned.front().find("LandscapeRight"), std::string::npos);
    // Both landscape sides share one text, so this alone could not tell that a turn happened.
    EXPECT_EQ(listener.Orientation(), "Landscape");
    EXPECT_TRUE(Announced().empty()) << "nothing more while it is held so";
    // Unknown is treated like lying flat: frames pass and LandscapeRight stays, where the wide
    // shape would have given LandscapeLeft.
    world->GetScreen().SetOrientation(DeviceOrientation::Unknown);
    EXPECT_TRUE(Announced().empty());
    EXPECT_EQ(listener.orientation(), DeviceOrientation::LandscapeRight);
}

// Queued: the bus hands it on in the game manager's step of the frame after the turn.
TEST_F(DeviceRotationListenerTest, ATurnReachesTheSubscribersOnTheNextFrame) {
    // A flat start sends nothing, so the recorder is empty before the turn and the single message
    // at the end can only be the turn's.
    StartListener(720, 1280, DeviceOrientation::FaceUp);
    world->GetScreen().SetOrientation(DeviceOrientation::LandscapeLeft);
    Frames(1);
    EXPECT_TRUE(recorder.Texts.empty());
    Frames(1);
    EXPECT_EQ(recorder.Texts.size(), 1u);
}

// stored is held while the listener starts, reading is what the screen reports afterwards, and
// storedAfter is what the listener holds once it was asked for its text.
struct TextCase {
    std::string name;
    int width;
    int height;
    DeviceOrientation stored;
    DeviceOrientation reading;
    std::string_view text;
    DeviceOrientation storedAfter;
};

class OrientationTextCases : public DeviceRotationListenerTest,
                             public testing::WithParamInterface<TextCase> {};

TEST_P(OrientationTextCases, RealReadingsKeepTheStoredOneElseTheScreensShapeDecides) {
    const TextCase& c = GetParam();
    DeviceRotationListener& listener = StartListener(c.width, c.height, c.stored);
    world->GetScreen().SetOrientation(c.reading);
    // No frame runs after the new reading, so Orientation() itself looks at the screen. It also
    // stores what it decided, which is why the text is asked for first: with Portrait stored and
    // FaceUp on 1280 x 720 it answers Landscape and leaves LandscapeLeft behind.
    EXPECT_EQ(listener.Orientation(), c.text);
    EXPECT_EQ(listener.orientation(), c.storedAfter);
}

// The 800 x 800 case settles the tie: a square screen counts as Portrait. The names become parts
// of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Readings, OrientationTextCases,
    testing::Values(TextCase{"UpsideDown", 720, 1280, DeviceOrientation::PortraitUpsideDown,
                             DeviceOrientation::PortraitUpsideDown, "Portrait",
                             DeviceOrientation::PortraitUpsideDown},
                    TextCase{"FlatOnAWideScreen", 1280, 720, DeviceOrientation::Portrait,
                             DeviceOrientation::FaceUp, "Landscape",
                             DeviceOrientation::LandscapeLeft},
                    TextCase{"FlatOnATallScreen", 720, 1280, DeviceOrientation::LandscapeRight,
                             DeviceOrientation::FaceDown, "Portrait", DeviceOrientation::Portrait},
                    TextCase{"UnknownOnASquare", 800, 800, DeviceOrientation::LandscapeLeft,
                             DeviceOrientation::Unknown, "Portrait", DeviceOrientation::Portrait}),
    [](const testing::TestParamInfo<TextCase>& param) { return param.param.name; });

TEST_F(DeviceRotationListenerTest, TheScreenScaleIsTheLongSideOverTheShortSide) {
    DeviceRotationListener& listener = StartListener(1080, 1920, DeviceOrientation::Portrait);
    EXPECT_NEAR(listener.ScreenScale(), 1.7777778f, 1e-5f);
    // No frame follows the resize, so the scale is worked out from the screen at the call: 1920 /
    // 1080 gave 1.7777778 and 2560 / 1080 gives 2.3703704.
    world->GetScreen().Resize(2560, 1080);
    EXPECT_NEAR(listener.ScreenScale(), 2.3703704f, 1e-5f);
}

TEST_F(DeviceRotationListenerTest, WithoutAListenerTheDeviceOrTheScreenAnswers) {
    // Upside down on a wide screen separates the two sources: the device's reading wins with
    // Portrait, and only once it lies flat does 1280 by 720 make it Landscape.
    Hold(1280, 720, DeviceOrientation::PortraitUpsideDown);
    EXPECT_EQ(DeviceRotationListener::Orientation(*world), "Portrait");
    EXPECT_EQ(DeviceRotationListener::CurrentOrientation(*world),
              DeviceOrientation::PortraitUpsideDown);
    world->GetScreen().SetOrientation(DeviceOrientation::FaceUp);
    EXPECT_EQ(DeviceRotationListener::Orientation(*world), "Landscape");
}

}  // namespace
