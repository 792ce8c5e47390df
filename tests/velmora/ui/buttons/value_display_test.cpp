/*
 * Checks how a coin counter turns changes of the player's coins into text, first without an
 * animator and then with one in two update modes. The tests set coins, run frames and compare the
 * texts that appeared. Start has to come first, because it builds the game, the text and the
 * counter that the other helpers read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/rendering/animator.h"
#include "platform/engine/ui/text.h"
#include "tests/velmora/game_fixture.h"
#include "velmora/game_structure/players/components/show_coins.h"
#include "velmora/game_structure/players/object_model/player.h"

namespace VelmoraTest {
namespace {

using Velmora::GameStructure::Players::Components::ShowCoins;
using Velmora::UI::ValueDisplays::Components::AbstractClasses::UpdateModeType;

// A coin counter, with or without an animator, and the texts it showed frame by frame.
class CoinCounter : public GameTest {
protected:
    void Start(std::optional<UpdateModeType> animated) {
        StartGame(WithLevels(1));
        Player().SetCoins(10);
        Engine::GameObject& object = world->CreateObject("Coins");
        text = &object.AddComponent<Engine::Text>();
        // The object stays inactive until the animator and the mode are assigned, so the counter
        // becomes active with its final setup.
        object.SetActive(false);
        counter = &object.AddComponent<ShowCoins>();
        if (animated) {
            counter->Animator = &object.AddComponent<Engine::Animator>();
            counter->UpdateMode = *animated;
        }
        object.SetActive(true);
        Frames(1);
    }
    static Velmora::GameStructure::PlayerItem& Player() {
        return *GameManager::Instance()->Player();
    }
    // Each distinct text shown over the frames, in order.
    std::vector<std::string> Shown(int frames) {
        // Starting with the current text keeps back() valid and records what was on display before
        // the first frame.
        std::vector<std::string> shown{text->GetText()};
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (shown.back() != text->GetText()) shown.push_back(text->GetText());
        }
        return shown;
    }
    void ThreeChanges() {
        Player().SetCoins(20);
        Frames(20);  // the first change is shown half-way through its animation
        Player().SetCoins(30);
        Player().SetCoins(40);
        Player().SetCoins(50);
    }

    Engine::Text* text = nullptr;
    ShowCoins* counter = nullptr;
};

TEST_F(CoinCounter, ShowsTheCurrentValueAtOnceAndFollowsChangesWithoutAnAnimator) {
    Start(std::nullopt);
    EXPECT_EQ(text->GetText(), "10");
    Player().SetCoins(25);
    Frames(1);
    EXPECT_EQ(text->GetText(), "25");
}

TEST_F(CoinCounter, AggregatedShowsOnlyTheLastOfTheChangesDuringAnAnimation) {
    Start(UpdateModeType::Aggregated);
    ThreeChanges();
    // The list opens with 20, already visible after the 20 frames in ThreeChanges. 30 and 40
    // arrive during the animation and are overtaken by 50.
    EXPECT_EQ(Shown(180), (std::vector<std::string>{"20", "50"}));
    EXPECT_FALSE(counter->IsAnimating());
}

TEST_F(CoinCounter, QueuedShowsEveryChangeInTurn) {
    Start(UpdateModeType::Queued);
    ThreeChanges();
    EXPECT_EQ(Shown(240), (std::vector<std::string>{"20", "30", "40", "50"}));
}

TEST_F(CoinCounter, AChangeBackToTheShownValueDoesNotHoldUpTheQueue) {
    Start(UpdateModeType::Queued);
    // 10 is already on display, so this change has nothing new to show, and 15 must still get its
    // turn.
    Player().SetCoins(10);
    Player().SetCoins(15);
    EXPECT_EQ(Shown(120).back(), "15");
}

}  // namespace
}  // namespace VelmoraTest
