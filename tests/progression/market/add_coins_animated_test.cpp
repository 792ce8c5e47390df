// A coin reward flies to the coin counter and is counted when it lands, 1.5 s after it starts.
#include "progression/market/add_coins_animated.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/audio/audio_source.h"
#include "platform/engine/rendering/animator.h"
#include "platform/engine/screen.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "tests/velmora/game_fixture.h"
#include "velmora/game_structure/players/object_model/player.h"

namespace {

// Each test starts with 100 coins, builds the flying icon and its two counters with
// StartAnimation, and moves time on by frames. Expected balances are therefore 100 plus the
// rewards that have landed.
class AddCoinsAnimatedTest : public VelmoraTest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Gives the controller that StartAnimation names a file in the test's own content, with
        // the trigger "Add" leading to one short scaling step.
        content.Write(
            "Animations/CoinsAdd.json",
            R"({"triggers": {"Add": "Pop"}, "animations": {"Pop": [{"scale": [1.2, 1.2], "duration": 0.2}]}})");
        StartGame([](GameManager& manager) {
            manager.AutoCreateLevels = true;
            manager.NumberOfAutoCreatedLevels = 3;
        });
        player().SetCoins(100);
    }

    // The icon under a parent moved off the origin, so that the destination has to be taken
    // into the icon's parent space; the two counters sit elsewhere.
    AddCoinsAnimated& StartAnimation(bool withAnimation = true) {
        Engine::GameObject& object = world->CreateObject("AddCoinsAnimated");
        object.SetPosition({100.0f, 50.0f, 0.0f});
        Engine::GameObject& icon = world->CreateObject("BonusCoins", &object);
        icon.AddComponent<Engine::Image>();
        // An icon without an animator is a case of its own: the coins are still counted, but the
        // icon is not shown.
        if (withAnimation)
            icon.AddComponent<Engine::Animator>().SetController("Animations/CoinsAdd");
        world->CreateObject("Coin", &icon).AddComponent<Engine::Text>();
        // The icon starts hidden, so a test that finds it active knows that the flight showed it.
        icon.SetActive(false);
        portrait = &world->CreateObject("PortraitCoins");
        // Seen from the parent at (100, 50), this counter lies at (30, -300) and the landscape one
        // at (300, -30). The two differ in both directions, so a flight to the wrong one can't
        // pass.
        portrait->SetPosition({130.0f, -250.0f, 5.0f});
        landscape = &world->CreateObject("LandscapeCoins");
        landscape->SetPosition({400.0f, 20.0f, 5.0f});
        // The references are set after the component is added, so no frame may run before the last
        // of them is in place.
        auto& animation = object.AddComponent<AddCoinsAnimated>();
        animation.bonusCoins = &icon;
        animation.portraitImage = portrait;
        animation.landscapeImage = landscape;
        return animation;
    }
    [[nodiscard]] static Engine::GameObject& Icon(const AddCoinsAnimated& animation) {
        return *animation.bonusCoins;
    }
    [[nodiscard]] static Velmora::GameStructure::PlayerItem& player() {
        return *GameManager::Instance()->Player();
    }
    // The sound may sit on any of the effect sources, and entries may be empty. It compares the
    // clip a source holds, so it still answers yes after the sound has ended.
    [[nodiscard]] static bool CoinSoundPlayed() {
        for (const auto& effect : GameManager::Instance()->EffectAudioSources)
            if (effect && effect->clip == AddCoinsAnimated::CoinsSound) return true;
        return false;
    }
    // Turns seconds into frames at 60 a second. Adding a half before cutting off the fraction
    // rounds to the nearest frame, so 1.4 s gives 84 frames even if the product falls slightly
    // short. It suits times of zero or more.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    Engine::GameObject* portrait = nullptr;
    Engine::GameObject* landscape = nullptr;
};

// The daily prize of the level selection.
TEST_F(AddCoinsAnimatedTest, ADailyPrizeOf550ShowsItsTextAndIsCountedOneAndAHalfSecondsLater) {
    AddCoinsAnimated& animation = StartAnimation();
    animation.AnimateCoinsAdding(550, {20.0f, 40.0f, 0.0f});

    const Engine::GameObject& icon = Icon(animation);
    EXPECT_TRUE(icon.ActiveSelf());
    // The start position is taken as it is in the icon's parent space; only the destination has to
    // be converted.
    EXPECT_EQ(icon.LocalPosition().XY(), (Engine::Vector2{20.0f, 40.0f}));
    EXPECT_EQ(icon.FindChild("Coin")->GetComponent<Engine::Text>()->GetText(), "+ 550");
    Seconds(1.4f);
    EXPECT_EQ(player().Coins(), 100) << "still flying";
    EXPECT_FALSE(CoinSoundPlayed());
    // 84 and 9 frames make 1.55 s, just past the landing at 1.5 s, while the check before it lies
    // just short of that.
    Seconds(0.15f);
    EXPECT_EQ(player().Coins(), 650);
    EXPECT_TRUE(CoinSoundPlayed());
    EXPECT_FALSE(icon.ActiveSelf()) << "the icon goes once the coins are counted";
}

struct CoinFlightCase {
    std::string name;
    Engine::DeviceOrientation orientation;
    int width;
    int height;
    bool portraitDestination;
};

class CoinFlightCases : public AddCoinsAnimatedTest,
                        public testing::WithParamInterface<CoinFlightCase> {};

TEST_P(CoinFlightCases, FliesToTheCounterOfTheOrientationInHalfASecondAfterHalfASecond) {
    // Size and orientation are set before the reward starts, because they decide which counter it
    // flies to.
    world->GetScreen().Resize(GetParam().width, GetParam().height);
    world->GetScreen().SetOrientation(GetParam().orientation);
    AddCoinsAnimated& animation = StartAnimation();
    animation.AnimateCoinsAdding(10, {0.0f, -150.0f, 0.0f});
    const Engine::GameObject& target = GetParam().portraitDestination ? *portrait : *landscape;
    // Worked out from the counter's world position with the same parent as the icon, so it can be
    // compared with the icon's local position.
    const Engine::Vector3 destination =
        Icon(animation).Parent()->InverseTransformPoint(target.Position());

    // The three checks fall at 0.45 s, 0.75 s and 1.05 s: before the flight, halfway through it
    // and just after its end at 1 s. All lie before 1.5 s, when the coins are counted and the icon
    // goes.
    Seconds(0.45f);
    EXPECT_EQ(Icon(animation).LocalPosition().y, -150.0f) << "it waits half a second";
    Seconds(0.3f);
    const float halfWay = Icon(animation).LocalPosition().y;
    EXPECT_GT(std::abs(halfWay + 150.0f), 1.0f) << "on its way";
    EXPECT_GT(std::abs(halfWay - destination.y), 1.0f);
    Seconds(0.3f);
    EXPECT_NEAR(Icon(animation).LocalPosition().x, destination.x, 0.01f);
    EXPECT_NEAR(Icon(animation).LocalPosition().y, destination.y, 0.01f);
}

// Lying flat, the screen's shape decides.
INSTANTIATE_TEST_SUITE_P(
    Orientations, CoinFlightCases,
    testing::Values(
        CoinFlightCase{"Portrait", Engine::DeviceOrientation::Portrait, 720, 1280, true},
        CoinFlightCase{"UpsideDown", Engine::DeviceOrientation::PortraitUpsideDown, 720, 1280,
                       true},
        CoinFlightCase{"LandscapeRight", Engine::DeviceOrientation::LandscapeRight, 1280, 720,
                       false},
        CoinFlightCase{"FlatOnATallScreen", Engine::DeviceOrientation::FaceUp, 720, 1280, true},
        CoinFlightCase{"FlatOnAWideScreen", Engine::DeviceOrientation::FaceDown, 1280, 720, false}),
    [](const testing::TestParamInfo<CoinFlightCase>& param) { return param.param.name; });

TEST_F(AddCoinsAnimatedTest, WithoutACounterTheIconFliesToTheWorldOrigin) {
    AddCoinsAnimated& animation = StartAnimation();
    // Only the portrait counter is taken away, and the landscape one does not stand in for it. The
    // world origin seen from a parent at (100, 50) is (-100, -50), which is where the icon ends.
    animation.portraitImage.Reset();
    animation.AnimateCoinsAdding(5, {0.0f, -150.0f, 0.0f});
    Seconds(1.1f);
    EXPECT_NEAR(Icon(animation).LocalPosition().x, -100.0f, 0.01f);
    EXPECT_NEAR(Icon(animation).LocalPosition().y, -50.0f, 0.01f);
}

TEST_F(AddCoinsAnimatedTest, WithoutAnAnimationOrAnIconNothingFliesButTheCoinsAreCounted) {
    AddCoinsAnimated& still = StartAnimation(false);
    still.AnimateCoinsAdding(7, {});
    EXPECT_FALSE(Icon(still).ActiveSelf());

    AddCoinsAnimated& iconless = StartAnimation();
    // The frame after the destruction lets the icon be gone before the reward asks for it. The 7
    // coins of the first reward and the 3 of this one then make 110.
    world->Destroy(Icon(iconless));
    Frames(1);
    iconless.AnimateCoinsAdding(3, {});
    Seconds(1.6f);
    EXPECT_EQ(player().Coins(), 110);
}

// The first reward lands at 1.5 s and the second, started at 1 s, at 2.5 s. At 1.55 s only 20
// coins have come and the icon has to stay; at 2.55 s both have, and it goes.
TEST_F(AddCoinsAnimatedTest, TwoRewardsInARowAreBothCountedAndTheIconStaysForTheSecond) {
    AddCoinsAnimated& animation = StartAnimation();
    animation.AnimateCoinsAdding(20, {});
    Seconds(1.0f);
    animation.AnimateCoinsAdding(30, {});
    Seconds(0.55f);
    EXPECT_EQ(player().Coins(), 120);
    EXPECT_TRUE(Icon(animation).ActiveSelf()) << "the second is still flying";
    Seconds(1.0f);
    EXPECT_EQ(player().Coins(), 150);
    EXPECT_FALSE(Icon(animation).ActiveSelf());
}

TEST_F(AddCoinsAnimatedTest, ASceneLeftDuringTheFlightStillHandsTheCoinsOver) {
    AddCoinsAnimated& animation = StartAnimation();
    animation.AnimateCoinsAdding(550, {});
    Seconds(0.5f);
    // Destroyed a second before the landing, the component hands over the coins it still owes.
    // From here on its reference must not be used, so the test reads only the player, and then
    // waits past the old landing time to catch a second payment.
    world->Destroy(animation.Owner());
    Frames(1);
    EXPECT_EQ(player().Coins(), 650);
    Seconds(1.5f);
    EXPECT_EQ(player().Coins(), 650) << "counted once";
}

}  // namespace
