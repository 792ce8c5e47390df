// The members that show and hide objects by the latest message, and their first showing.
#include <gtest/gtest.h>

#include "tests/velmora/game_fixture.h"
#include "velmora/audio/components/enable_on_audio_message.h"
#include "velmora/game_structure/levels/components/enable_based_upon_number_of_stars_won.h"
#include "velmora/game_structure/players/components/enable_based_upon_number_of_lives.h"

namespace VelmoraTest {
namespace {

using namespace Velmora;

class EnableDisableObjectMessagingTest : public GameTest {
protected:
    // A component on its own object with two objects to show and hide, configured before it
    // awakes; its first showing happens on the first frame.
    template <class C>
    C& Add(const std::function<void(C&)>& configure = {}) {
        Engine::GameObject& holder = world->CreateObject("Holder");
        // The holder stays inactive until everything is set, so that the component does not awake
        // inside AddComponent while its two objects and the fields set by configure are still
        // missing.
        holder.SetActive(false);
        auto& component = holder.AddComponent<C>();
        // Each call creates further objects with these same names, so the tests reach them through
        // the component's pointers and not by a search for the name.
        component.ConditionMetObject = &world->CreateObject("Met");
        component.ConditionNotMetObject = &world->CreateObject("NotMet");
        if (configure) configure(component);
        holder.SetActive(true);
        return component;
    }
    // "met", "not met", or "both"/"neither" when the pair is out of step.
    template <class C>
    static std::string Shown(const C& component) {
        // Exactly one of the two should be active once the component has shown its choice. Equal
        // states get words of their own, so a component that has not acted cannot pass for either
        // result.
        const bool met = component.ConditionMetObject->ActiveSelf();
        const bool notMet = component.ConditionNotMetObject->ActiveSelf();
        if (met != notMet) return met ? "met" : "not met";
        return met ? "both" : "neither";
    }
};

// The limit is inclusive. With 3 lives at the start, a component asking for 1 is met and one
// asking for 4 is not; after SetLives(4) the second is met as well, since 4 reaches 4.
TEST_F(EnableDisableObjectMessagingTest, LivesShowTheirObjectBeforeAnyMessage) {
    StartGame();
    auto& atLeastOne = Add<GameStructure::Players::Components::EnableBasedUponNumberOfLives>(
        [](auto& c) { c.Lives = 1; });
    auto& atLeastFour = Add<GameStructure::Players::Components::EnableBasedUponNumberOfLives>(
        [](auto& c) { c.Lives = 4; });
    Frames(1);
    EXPECT_EQ(Shown(atLeastOne), "met") << "the player starts with 3 lives";
    EXPECT_EQ(Shown(atLeastFour), "not met");

    GameManager::Instance()->GetPlayer()->SetLives(0);
    Frames(1);
    EXPECT_EQ(Shown(atLeastOne), "not met");
    GameManager::Instance()->GetPlayer()->SetLives(4);
    Frames(1);
    EXPECT_EQ(Shown(atLeastFour), "met");
}

TEST_F(EnableDisableObjectMessagingTest, StarsFollowTheLevelOfTheMessage) {
    StartGame(WithLevels(3));
    auto& level = *GameManager::Instance()->Levels->Selected();
    // The star is won before the components exist, so their first showing has to come from the
    // state of the level and not from a message they received. Only star 2 is marked here, and
    // that suffices for the component with Star 2.
    level.StarWon(2, true);
    auto& second = Add<GameStructure::Levels::Components::EnableBasedUponNumberOfStarsWon>(
        [](auto& c) { c.Star = 2; });
    auto& third = Add<GameStructure::Levels::Components::EnableBasedUponNumberOfStarsWon>(
        [](auto& c) { c.Star = 3; });
    Frames(1);
    EXPECT_EQ(Shown(second), "met");
    EXPECT_EQ(Shown(third), "not met");

    level.StarWon(3, true);
    Frames(1);
    EXPECT_EQ(Shown(third), "met");
}

// Here "met" stands for sound that is off. The limit itself counts as on: 0.05 gives "met", while
// 0.1 gives "not met".
TEST_F(EnableDisableObjectMessagingTest, VolumesBelowATenthCountAsOff) {
    StartGame();
    GameManager::Instance()->SetEffectAudioVolume(0.05f);
    auto& music = Add<Audio::Components::EnableOnBackgroundAudioMessage>();
    auto& effects = Add<Audio::Components::EnableOnEffectsAudioMessage>();
    Frames(1);
    EXPECT_EQ(Shown(music), "not met") << "full volume at start";
    EXPECT_EQ(Shown(effects), "met");

    GameManager::Instance()->SetBackGroundAudioVolume(0.0f);
    GameManager::Instance()->SetEffectAudioVolume(0.1f);
    Frames(1);
    EXPECT_EQ(Shown(music), "met");
    EXPECT_EQ(Shown(effects), "not met");
}

// StartGame is left out on purpose, so there is no state to read. Both objects keep the active
// state they were created with, hence "both".
TEST_F(EnableDisableObjectMessagingTest, WithoutAGameManagerTheObjectsStayAsTheyAre) {
    auto& lives = Add<GameStructure::Players::Components::EnableBasedUponNumberOfLives>();
    Frames(1);
    EXPECT_EQ(Shown(lives), "both");
}

TEST_F(EnableDisableObjectMessagingTest, SettingsComeFromTheSceneFile) {
    // The object paths are relative to Hearts, so "../Full" names its sibling. SubscribeType is
    // written as a number, and 1 has to arrive as FirstFrameDestroy. Lives is 5, more than the 3 a
    // player starts with, so Low is the object that must show.
    content.Write("Scenes/Menu.json", R"({"name": "Menu", "children": [
        {"name": "Game", "components": [{"type": "GameManager"}]},
        {"name": "Hearts", "components": [{"type": "EnableBasedUponNumberOfLives", "Lives": 5,
            "SubscribeType": 1, "ConditionMetObject": "../Full", "ConditionNotMetObject": "../Low"}]},
        {"name": "Full"}, {"name": "Low"}]})");
    world->LoadScene("Menu");
    Frames(1);
    auto* hearts =
        world->Find("Hearts")
            ->GetComponent<GameStructure::Players::Components::EnableBasedUponNumberOfLives>();
    ASSERT_NE(hearts, nullptr);
    EXPECT_EQ(hearts->Lives, 5);
    EXPECT_EQ(hearts->SubscribeType,
              Messaging::Components::AbstractClasses::SubscribeTypeOptions::FirstFrameDestroy);
    // Full has been hidden by now, so the search must include inactive objects to find it at all;
    // its result is dereferenced without a check.
    EXPECT_FALSE(world->Find("Full", Engine::Inactive::Include)->ActiveSelf());
    EXPECT_TRUE(world->Find("Low")->ActiveSelf());
}

}  // namespace
}  // namespace VelmoraTest
