// A granted boost flies to its button and is counted when it lands, 1.5 s after the grant.
#include "progression/boosts/add_boost_animated.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/rendering/animator.h"
#include "platform/engine/screen.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "tests/progression/boosts/boost_fixture.h"

namespace BoostTest {
namespace {

// Checks the hand-over of a granted boost: an icon waits, flies to a button and vanishes, and only
// then does the count rise. SetUp starts the controller, StartAnimation builds the icon with its
// destinations, and each test then calls AnimateBoostAdding and steps frames to a chosen moment.
// Count, icon state and delivered messages are read from the shared controller and world. Later
// tests remove a destination, the animator, the icon or a whole owner, and expect the boost to
// arrive wherever a grant is due.
constexpr Engine::Vector3 kOffset{0.0f, -150.0f, 0.0f};

class AddBoostAnimatedTest : public BoostControllerTest {
protected:
    void SetUp() override {
        BoostControllerTest::SetUp();
        // Written before StartAnimation attaches an Animator, which asks for it without the .json
        // ending.
        content.Write(
            "Animations/BoostAdd.json",
            R"({"triggers": {"Add": "Pop"}, "animations": {"Pop": [{"scale": [1.2, 1.2], "duration": 0.2}]}})");
        controller = &StartController();
    }

    // The flying icon under a parent moved off the origin, so that the destination has to be
    // taken into the icon's parent space; the destination images sit elsewhere.
    AddBoostAnimated& StartAnimation(bool withAnimation = true) {
        Engine::GameObject& object = world->CreateObject("AddBoostAnimated");
        object.SetPosition({100.0f, 50.0f, 0.0f});
        Engine::GameObject& icon = world->CreateObject("BonusBoost", &object);
        icon.AddComponent<Engine::Image>();
        // Leaving the Animator out is how a test gets an icon that cannot play its animation.
        if (withAnimation)
            icon.AddComponent<Engine::Animator>().SetController("Animations/BoostAdd");
        world->CreateObject("Boost", &icon).AddComponent<Engine::Text>();
        // Hidden at first, so an active icon later proves that AnimateBoostAdding showed it.
        icon.SetActive(false);
        portrait = &world->CreateObject("PortraitButton");
        // With the parent at (100, 50), this becomes (30, -300) in the icon's parent space, and
        // the landscape button becomes (300, -30). A flight that used world positions directly
        // would end 100 and 50 units off.
        portrait->SetPosition({130.0f, -250.0f, 5.0f});
        landscape = &world->CreateObject("LandscapeButton");
        landscape->SetPosition({400.0f, 20.0f, 5.0f});
        auto& animation = object.AddComponent<AddBoostAnimated>();
        animation.bonusBoost = &icon;
        animation.portraitImage = portrait;
        animation.landscapeImage = landscape;
        return animation;
    }
    // Follows the live reference, so it may only be called while the icon still exists.
    [[nodiscard]] static Engine::GameObject& Icon(const AddBoostAnimated& animation) {
        return *animation.bonusBoost;
    }
    [[nodiscard]] static const BoostItem& Boost(const BoostController& boosts,
                                                std::string_view key) {
        // The look-up gives null for a key it does not find, so the key must be in the catalogue.
        // The result refers to the controller's own entry and lives no longer than that list.
        return *BoostController::GetBoostItemWithKey(key, std::span(boosts.Items()));
    }
    // Steps at 60 frames per second. Adding 0.5 before the cast rounds to the nearest frame, so
    // 1.4 s gives 84 frames even if the float product falls just below 84.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    BoostController* controller = nullptr;
    // StartAnimation overwrites both pointers on each call, while an earlier animation keeps its
    // references to its own pair.
    Engine::GameObject* portrait = nullptr;
    Engine::GameObject* landscape = nullptr;
};

TEST_F(AddBoostAnimatedTest, TheGrantLandsAfterOneAndAHalfSeconds) {
    AddBoostAnimated& animation = StartAnimation();
    const int before = controller->Count("scrab");
    animation.AnimateBoostAdding(Boost(*controller, "scrab"), 2, {}, kOffset);
    // Empties the recorder, so the last check sees only what the landing announces. It also steps
    // a frame, which counts towards the flight: 1 + 84 = 85 frames is before the landing at 90,
    // and 9 more make 94.
    Delivered();

    Seconds(1.4f);
    EXPECT_EQ(controller->Count("scrab"), before) << "still flying";
    EXPECT_TRUE(Icon(animation).ActiveSelf());
    Seconds(0.15f);
    EXPECT_EQ(controller->Count("scrab"), before + 2);
    EXPECT_FALSE(Icon(animation).ActiveSelf()) << "the icon goes once the boost is counted";
    EXPECT_EQ(Delivered(), std::vector<std::string>{"BoostItemPurchased"}) << "the badges update";
}

TEST_F(AddBoostAnimatedTest, TheIconShowsTheBoostAndItsNumberWhereItStarts) {
    AddBoostAnimated& animation = StartAnimation();
    animation.AnimateBoostAdding(Boost(*controller, "pyramid"), 3, {20.0f, 40.0f, 0.0f}, kOffset);

    const Engine::GameObject& icon = Icon(animation);
    EXPECT_TRUE(icon.ActiveSelf());
    // The start is the given position plus the offset: 40 - 150 = -110.
    EXPECT_EQ(icon.LocalPosition().XY(), (Engine::Vector2{20.0f, -110.0f}));
    EXPECT_EQ(icon.GetComponent<Engine::Image>()->Sprite(), "Images/Game/boost-pyramid");
    EXPECT_EQ(icon.FindChild("Boost")->GetComponent<Engine::Text>()->GetText(), "+ 3");
    // 27 frames, three short of the half second after which the icon sets off.
    Seconds(0.45f);
    EXPECT_EQ(icon.LocalPosition().XY(), (Engine::Vector2{20.0f, -110.0f}))
        << "it waits half a second";
}

struct FlightCase {
    // Becomes part of the generated test name, so it must be unique and hold only characters
    // GoogleTest accepts there.
    std::string name;
    Engine::DeviceOrientation orientation;
    bool portraitDestination;
};

class FlightCases : public AddBoostAnimatedTest, public testing::WithParamInterface<FlightCase> {};

TEST_P(FlightCases, FliesToTheButtonOfTheOrientationInHalfASecondAfterHalfASecond) {
    // Set before the grant, so the flight meets this orientation whether it picks its button at
    // the grant or at take-off.
    world->GetScreen().SetOrientation(GetParam().orientation);
    AddBoostAnimated& animation = StartAnimation();
    animation.AnimateBoostAdding(Boost(*controller, "ra"), 1, {}, kOffset);
    const Engine::GameObject& target = GetParam().portraitDestination ? *portrait : *landscape;
    const Engine::Vector3 destination =
        Icon(animation).Parent()->InverseTransformPoint(target.Position());

    // 45 frames: the wait has taken 30, so the icon is half-way through its flight. The portrait
    // case moves from y -150 towards -300, the landscape case towards -30, so a margin of 1 at
    // both ends rules out an icon that has not left or has already arrived.
    Seconds(0.75f);
    const float halfWay = Icon(animation).LocalPosition().y;
    EXPECT_GT(std::abs(halfWay - kOffset.y), 1.0f) << "on its way";
    EXPECT_GT(std::abs(halfWay - destination.y), 1.0f);
    // 63 frames in all: past the arrival at 60 but before the landing at 90.
    Seconds(0.3f);
    EXPECT_NEAR(Icon(animation).LocalPosition().x, destination.x, 0.01f);
    EXPECT_NEAR(Icon(animation).LocalPosition().y, destination.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, FlightCases,
    testing::Values(FlightCase{"Portrait", Engine::DeviceOrientation::Portrait, true},
                    FlightCase{"UpsideDown", Engine::DeviceOrientation::PortraitUpsideDown, true},
                    FlightCase{"LandscapeLeft", Engine::DeviceOrientation::LandscapeLeft, false},
                    FlightCase{"LandscapeRight", Engine::DeviceOrientation::LandscapeRight, false}),
    [](const testing::TestParamInfo<FlightCase>& param) { return param.param.name; });

TEST_F(AddBoostAnimatedTest, WithoutADestinationTheIconStaysWhereItStarted) {
    AddBoostAnimated& animation = StartAnimation();
    // Only the portrait reference is cleared, so this case relies on the screen starting upright;
    // in landscape the icon would still have a target.
    animation.portraitImage.Reset();
    animation.AnimateBoostAdding(Boost(*controller, "ra"), 1, {}, kOffset);
    // 72 frames, after any flight would have ended but before the boost is counted.
    Seconds(1.2f);
    EXPECT_EQ(Icon(animation).LocalPosition().x, 0.0f);
    EXPECT_EQ(Icon(animation).LocalPosition().y, -150.0f);
}

TEST_F(AddBoostAnimatedTest, WithoutAnAnimationNothingFliesButTheBoostIsStillGranted) {
    AddBoostAnimated& animation = StartAnimation(false);
    const int before = controller->Count("time-machine");
    animation.AnimateBoostAdding(Boost(*controller, "time-machine"), 1, {}, kOffset);
    EXPECT_FALSE(Icon(animation).ActiveSelf());
    // 96 frames, just past the landing at 90, so the grant keeps its usual delay without an icon
    // to show.
    Seconds(1.6f);
    EXPECT_EQ(controller->Count("time-machine"), before + 1);
}

TEST_F(AddBoostAnimatedTest, WithoutAnIconTheBoostIsStillGranted) {
    AddBoostAnimated& animation = StartAnimation();
    world->Destroy(Icon(animation));
    // The frame lets the destruction take effect, so the animation meets a reference whose object
    // has gone rather than one that was never set.
    Frames(1);
    const int before = controller->Count("scrab");
    animation.AnimateBoostAdding(Boost(*controller, "scrab"), 1, {}, kOffset);
    Seconds(1.6f);
    EXPECT_EQ(controller->Count("scrab"), before + 1);
}

// Leaving the level during the flight must not lose the boost, whichever goes first.
TEST_F(AddBoostAnimatedTest, ALevelLeftDuringTheFlightStillHandsTheBoostOver) {
    AddBoostAnimated& animation = StartAnimation();
    const int before = controller->Count("scrab");
    animation.AnimateBoostAdding(Boost(*controller, "scrab"), 2, {}, kOffset);
    // Only 30 of the 90 frames have passed, so a count that rises after the next frame comes from
    // the removal and not from the timer.
    Seconds(0.5f);
    world->Destroy(animation.Owner());
    Frames(1);
    EXPECT_EQ(controller->Count("scrab"), before + 2) << "the shop was still there";

    AddBoostAnimated& second = StartAnimation();
    second.AnimateBoostAdding(Boost(*controller, "scrab"), 3, {}, kOffset);
    // The shop goes first this time, with a frame between the two removals so that it is really
    // gone. From here the controller pointer must not be used, which is why the result is read
    // from the preferences: 3 + 2 + 3 = 8, or before + 5.
    world->Destroy(controller->Owner());
    Frames(1);
    world->Destroy(second.Owner());
    Frames(1);
    EXPECT_EQ(StoredInt("boost-scrab"), before + 5) << "the shop had gone: into the stored count";
}

TEST_F(AddBoostAnimatedTest, AGrantOfAnItemThatIsNoBoostAddsNothing) {
    AddBoostAnimated& animation = StartAnimation();
    // Takes a copy of the life entry, which is in the catalogue but has no player count to raise.
    BoostItem life =
        *BoostController::GetBoostItemWithType(BoostType::Life, std::span(controller->Items()));
    animation.AnimateBoostAdding(life, 1, {}, kOffset);
    // Drops earlier messages, so that the empty list at the end speaks for this grant alone.
    Delivered();
    Seconds(1.6f);
    for (const BoostItem& owned : controller->PlayerItems()) EXPECT_NE(owned.Key, "life");
    EXPECT_TRUE(Delivered().empty()) << "nothing was granted";
}

}  // namespace
}  // namespace BoostTest
