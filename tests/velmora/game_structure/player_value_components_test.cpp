/*
 * Runs player and level components in a simulated world and checks that a value set on the player
 * or the level reaches the icons, image, object or camera that depends on it. Tests set a value
 * through Player() or Selected(), step the world with Frames and then read the result, because the
 * components are checked after a frame and not straight after the setter. PlayerValues starts the
 * game, and IconBuilders adds icon templates on top of it. The colour test needs no world, but the
 * health image test expects the same blending through the hues.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/register_components.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/view/camera.h"
#include "tests/velmora/game_fixture.h"
#include "velmora/game_structure/levels/components/create_star_icons.h"
#include "velmora/game_structure/levels/components/stars_won_handler.h"
#include "velmora/game_structure/players/components/create_lives_icons.h"
#include "velmora/game_structure/players/components/decrease_lives_when_health_is_zero.h"
#include "velmora/game_structure/players/components/on_life_lost_enable_object.h"
#include "velmora/game_structure/players/components/shake_screen_when_lives_lost.h"
#include "velmora/game_structure/players/components/show_health_image.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/ui/colours/hsv_colour.h"

namespace VelmoraTest {
namespace {

using Velmora::GameStructure::Levels::ObjectModel::Level;
namespace LevelComponents = Velmora::GameStructure::Levels::Components;
namespace PlayerComponents = Velmora::GameStructure::Players::Components;

constexpr float kTolerance = 0.001f;

// A game of three levels, level 1 selected, whose player has 3 lives.
class PlayerValues : public GameTest {
protected:
    // The constructor runs before SetUp, so the engine's component types are registered by the
    // time the game starts and objects are created.
    PlayerValues() { Engine::RegisterEngineComponents(registry); }

    void SetUp() override {
        GameTest::SetUp();
        StartGame([](GameManager& manager) {
            WithLevels(3)(manager);
            manager.DisplayChangeCheckDelay = 0.0f;
        });
    }
    // Dereferences the game manager and its player without a check, so it can be used once SetUp
    // has started the game.
    [[nodiscard]] static Velmora::GameStructure::PlayerItem& Player() {
        return *GameManager::Instance()->Player();
    }
    [[nodiscard]] static Level& Selected() { return *GameManager::Instance()->Levels->Selected(); }
    template <class C>
    C& Add(const char* name = "Component") {
        // Each call makes a new object, and the component is added while that object is active.
        // Fields set on the returned reference are therefore set afterwards; a component that
        // needs them on waking is built on an inactive object instead.
        return world->CreateObject(name).AddComponent<C>();
    }
};

TEST_F(PlayerValues, StarHandlersWinTheStarsTheValueReachesAndNeverTakeThemBack) {
    auto& coins = Add<LevelComponents::StarsWonHandlerCoins>();
    Frames(1);
    struct Step {
        int coins;
        int starsWon;
    };
    // Own targets 10, 20, 30, 40 on a level of three stars.
    const Step steps[] = {{5, 0}, {15, 1}, {35, 7}, {5, 7}, {100, 7}};
    for (const Step& step : steps) {
        Selected().SetCoins(step.coins);
        Frames(1);
        EXPECT_EQ(Selected().StarsWon(), step.starsWon) << step.coins << " coins";
    }

    // With the level's own targets, and only for the value the handler follows.
    Level& level = *GameManager::Instance()->Levels->GetItem(2);
    GameManager::Instance()->Levels->SetSelected(2);
    // The targets are out of order so that each star must be judged by its own: 7 coins reach 3
    // and 6 but not 50, which gives the first and third bits, 0b101.
    level.Star1Target = 3.0f;
    level.Star2Target = 50.0f;
    level.Star3Target = 6.0f;
    coins.TargetsFromLevelConfig = true;
    Add<LevelComponents::StarsWonHandlerScore>().Target1Star = 1.0f;
    Frames(1);
    level.SetCoins(7);
    Frames(1);
    EXPECT_EQ(level.StarsWon(), 0b101);
    level.SetScore(2);
    Frames(1);
    EXPECT_EQ(level.StarsWon(), 0b101)
        << "a score of 2 reaches only the score handler's first star";
    // A score of 25 brings in the second star, so 0b010 joins the 0b101 won with coins: both
    // handlers add to one mask. The score handler keeps its own targets here; by the level's 50
    // the second star would still be missing.
    level.SetScore(25);
    Frames(1);
    EXPECT_EQ(level.StarsWon(), 0b111);
}

// A template whose EnableBasedUponNumberOf... shows its child "On" while the condition holds.
class IconBuilders : public PlayerValues {
protected:
    void SetUp() override {
        PlayerValues::SetUp();
        // The kind serves as both the file name and the component type, so the two templates
        // differ in nothing else. The condition switches the child and not the icon itself, so the
        // number of icons stays countable whatever is lit.
        for (const char* kind : {"EnableBasedUponNumberOfLives", "EnableBasedUponNumberOfStarsWon"})
            content.Write(std::string("Icons/") + kind + ".json",
                          std::string(R"({"name": "Icon", "components": [{"type": ")") + kind +
                              R"(", "ConditionMetObject": "On"}], "children": [{"name": "On"}]})");
    }
    // Per icon, in order, whether its "On" child shows.
    [[nodiscard]] static std::vector<bool> Shown(const Engine::GameObject& builder) {
        // FindChild's result is used unchecked, so all children of the builder must come from the
        // templates above. A builder without children gives an empty list, which is what the row
        // with zero lives expects.
        std::vector<bool> shown;
        for (std::size_t i = 0; i < builder.ChildCount(); ++i)
            shown.push_back(builder.Child(i)->FindChild("On")->ActiveSelf());
        return shown;
    }
};

TEST_F(IconBuilders, LivesIconsOneForEachLifeShowTheLivesLeft) {
    struct Case {
        int lives;
        bool global;
        std::vector<bool> shown;
    };
    // The number of icons comes from the builder's Lives or, with the global flag, from
    // DefaultLives, while the number lit comes from the player's lives. With 2 lives left, 4 icons
    // show two lit and two dark, and the global row has five icons although its Lives says 4.
    GameManager::Instance()->DefaultLives = 5;
    Player().SetLives(2);
    const Case cases[] = {
        {4, false, {true, true, false, false}},
        {4, true, {true, true, false, false, false}},
        {0, false, {}},
    };
    for (const Case& c : cases) {
        Engine::GameObject& object = world->CreateObject("Lives");
        // Inactive while the fields are filled in, so the builder does not wake with its defaults
        // and build the wrong row.
        object.SetActive(false);
        auto& builder = object.AddComponent<PlayerComponents::CreateLivesIcons>();
        builder.Template = "Icons/EnableBasedUponNumberOfLives";
        builder.Lives = c.lives;
        builder.UseGlobalLifeCount = c.global;
        object.SetActive(true);
        Frames(1);
        EXPECT_EQ(Shown(object), c.shown) << c.lives << (c.global ? " global" : "");
    }
}

TEST_F(IconBuilders, StarIconsOneForEachStarOfTheLevelShowTheStarsWon) {
    Selected().StarTotalCount = 4;
    // Bits 0 and 2 are set, so the first and third of the four icons light up: the mask is read
    // from the lowest bit, not as a count of two.
    Selected().SetStarsWon(0b0101);
    Engine::GameObject& object = world->CreateObject("Stars");
    object.SetActive(false);
    auto& builder = object.AddComponent<LevelComponents::CreateStarIcons>();
    builder.Template = "Icons/EnableBasedUponNumberOfStarsWon";
    builder.UseLevelStarCount = true;
    object.SetActive(true);
    Frames(1);
    EXPECT_EQ(Shown(object), (std::vector<bool>{true, false, true, false}));
}

TEST(HsvColour, ConvertsBothWaysAndBlendsThroughTheHuesBetween) {
    using Velmora::UI::Colours::LerpHsv;
    using Velmora::UI::Colours::ToHsv;
    // The first three rows have red, green and blue as their largest channel. Grey has zero
    // saturation and so no hue of its own, a case the conversion has to survive without dividing
    // by zero.
    const Engine::Color colours[] = {
        {1, 0, 0, 1}, {0.2f, 0.8f, 0.4f, 0.5f}, {0.1f, 0.2f, 0.9f, 1}, {0.5f, 0.5f, 0.5f, 1}};
    for (const Engine::Color& colour : colours) {
        const Engine::Color back = Velmora::UI::Colours::ToRgb(ToHsv(colour));
        EXPECT_NEAR(back.r, colour.r, kTolerance);
        EXPECT_NEAR(back.g, colour.g, kTolerance);
        EXPECT_NEAR(back.b, colour.b, kTolerance);
        // Alpha takes no part in the hue arithmetic, so it is compared exactly and not within the
        // tolerance.
        EXPECT_EQ(back.a, colour.a);
    }
    // Hue runs from 0 to 1 around the colour circle, so blue at 240 degrees is 240 / 360 = 2/3.
    EXPECT_NEAR(ToHsv({0, 0, 1, 1}).h, 2.0f / 3.0f, kTolerance);
    // Red has hue 0 and green 1/3, so half-way is 1/6, which is yellow at full brightness. Mixing
    // the channels directly would give 0.5, 0.5, 0.
    const Engine::Color yellow = LerpHsv({1, 0, 0, 1}, {0, 1, 0, 1}, 0.5f);
    EXPECT_NEAR(yellow.r, 1.0f, kTolerance) << "not the grey-brown half-way mix of red and green";
    EXPECT_NEAR(yellow.g, 1.0f, kTolerance);
    EXPECT_NEAR(yellow.b, 0.0f, kTolerance);
}

TEST_F(PlayerValues, HealthImageFillsByHealthAndTintsThroughTheHues) {
    Engine::GameObject& object = world->CreateObject("Health");
    auto& image = object.AddComponent<Engine::Image>();
    // Switched off before the display is added, so that the tints and the player's health are in
    // place when it wakes.
    object.SetActive(false);
    auto& display = object.AddComponent<PlayerComponents::ShowHealthImage>();
    display.HealthTintEmpty = {1, 0, 0, 1};
    display.HealthTintFull = {0, 1, 0, 1};
    Player().SetHealth(0.5f);
    object.SetActive(true);
    Frames(1);
    struct Case {
        float health;
        float fill;
        Engine::Color tint;
    };
    // The first row is what the display showed before any change arrived.
    const Case cases[] = {
        {0.5f, 0.5f, {1, 1, 0, 1}},
        {0.25f, 0.25f, {1, 0.5f, 0, 1}},
        {1.0f, 1.0f, {0, 1, 0, 1}},
        {-0.5f, 0.0f, {1, 0, 0, 1}},
    };
    // The tint moves from hue 0 to hue 1/3 with health: 0.25 gives 1/12, the orange {1, 0.5, 0}. A
    // health of -0.5 is shown as if it were 0, with an empty fill and the plain empty tint.
    for (const Case& c : cases) {
        Player().SetHealth(c.health);
        Frames(1);
        EXPECT_NEAR(image.FillAmount(), c.fill, kTolerance) << c.health;
        EXPECT_NEAR(image.GetColor().r, c.tint.r, kTolerance) << c.health;
        EXPECT_NEAR(image.GetColor().g, c.tint.g, kTolerance) << c.health;
        EXPECT_NEAR(image.GetColor().b, c.tint.b, kTolerance) << c.health;
    }
}

TEST_F(PlayerValues, AnEmptyHealthCostsALifeAndRefillsWhileLivesRemain) {
    Add<PlayerComponents::DecreaseLivesWhenHealthIsZero>();
    Frames(1);
    struct Case {
        int lives;
        float health;
        int livesAfter;
        float healthAfter;
    };
    // Health at or below zero costs one life, and health returns to 1 if a life is left after
    // that. Three lives become two with full health; the last life is lost without a refill, so
    // -0.5 stays; with no lives nothing is taken; and 0.1 is not yet empty.
    const Case cases[] = {
        {3, 0.0f, 2, 1.0f},
        {1, -0.5f, 0, -0.5f},
        {0, 0.0f, 0, 0.0f},
        {2, 0.1f, 2, 0.1f},
    };
    for (const Case& c : cases) {
        // Health is lifted above zero and given a frame first, so the empty health left by the row
        // before cannot cost one of the lives set for this row.
        Player().SetHealth(0.7f);
        Player().SetLives(c.lives);
        Frames(1);
        Player().SetHealth(c.health);
        // The second frame would expose a repeat: in the row with one life, health stays at -0.5
        // and the lives must still stop at 0.
        Frames(2);
        EXPECT_EQ(Player().Lives(), c.livesAfter) << c.lives << " lives, health " << c.health;
        EXPECT_NEAR(Player().Health(), c.healthAfter, kTolerance)
            << c.lives << " lives, health " << c.health;
    }
}

TEST_F(PlayerValues, ALivesChangeShowsTheObjectUntilTheDelayHasPassedSinceTheLastChange) {
    Engine::GameObject& flash = world->CreateObject("Flash");
    flash.SetActive(false);
    auto& onLifeLost = Add<PlayerComponents::OnLifeLostEnableObject>();
    onLifeLost.Target = &flash;
    onLifeLost.DisableDelay = 1.0f;
    Frames(1);

    Player().SetLives(2);
    Frames(1);
    EXPECT_TRUE(flash.ActiveSelf());
    // At the next check 76 frames have passed since the first change but 45 since the second. The
    // object is gone by 65 frames after the second, so a delay counted from the first change would
    // already have hidden it.
    Frames(30);
    Player().SetLives(1);
    Frames(45);
    EXPECT_TRUE(flash.ActiveSelf()) << "the second change started the delay again";
    Frames(20);
    EXPECT_FALSE(flash.ActiveSelf());

    // Zero turns the hiding off and does not mean hiding at once. The 120 frames are well beyond
    // the 65 that were enough for the one-second delay.
    onLifeLost.DisableDelay = 0.0f;
    Player().SetLives(0);
    Frames(120);
    EXPECT_TRUE(flash.ActiveSelf()) << "without a delay the object stays";
}

TEST_F(PlayerValues, LosingLivesShakesTheMainCameraWhichEndsWhereItWas) {
    Engine::GameObject& camera = world->CreateObject("Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Engine::Camera>();
    const Engine::Vector3 place{1.0f, 2.0f, -10.0f};
    camera.SetLocalPosition(place);
    auto& shake = Add<PlayerComponents::ShakeScreenWhenLivesLost>();
    shake.ShakeSeconds = 0.5f;
    Frames(1);

    Player().SetLives(4);
    Frames(10);
    EXPECT_EQ(camera.LocalPosition(), place) << "gaining a life shakes nothing";

    Player().SetLives(2);
    // An offset may happen to be zero in a single frame, so movement is gathered over the whole
    // loop, while the limit on x and y and the unchanged z must hold in each frame.
    bool moved = false;
    for (int frame = 0; frame < 20; ++frame) {
        Frames(1);
        const Engine::Vector3 offset = camera.LocalPosition() - place;
        moved = moved || offset.x != 0.0f || offset.y != 0.0f;
        EXPECT_LE(std::abs(offset.x), shake.ShakeAmount);
        EXPECT_LE(std::abs(offset.y), shake.ShakeAmount);
        EXPECT_EQ(offset.z, 0.0f);
    }
    EXPECT_TRUE(moved);
    // Forty frames after the loss the half-second shake has to be over. The exact comparison shows
    // that the camera is put back in its place and does not just come to rest near it.
    Frames(20);
    EXPECT_EQ(camera.LocalPosition(), place);
}

}  // namespace
}  // namespace VelmoraTest
