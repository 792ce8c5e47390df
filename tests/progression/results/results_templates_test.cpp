// The game's own results and rating dialogs, built from their templates in resources/: every
// part the components look for is there, each button reaches its operation, and the story
// pictures exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/game_resources_folder.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/view/gesture_system.h"
#include "platform/services/program_services.h"
#include "progression/results/game_feedback.h"
#include "progression/results/open_level_results.h"
#include "tests/progression/results/results_templates_fixture.h"
#include "velmora/ui/dialogs/components/on_button_click_dialog_action.h"

namespace ResultsTest {
namespace {

using Velmora::UI::Dialogs::Components::DialogInstance;
using Velmora::UI::Dialogs::Components::OnButtonClickDialogAction;

// Holds the game's dialog templates against the code that uses them, by opening the results and
// the rating request through the dialog manager of GameTemplates. Parts are looked up by the names
// the components use, so renaming one in a template fails here. Buttons are found by the action
// bound to them and invoked without a tap, and the effect is read from the dialog, the
// preferences, the game manager or the recorded web addresses. Log captures begin before a dialog
// opens, so that complaints made while it is being built are seen too.
TEST_F(GameTemplates, TheResultsHaveEveryPartTheyFillIn) {
    Engine::LogCapture log;
    LevelCompleted* results = OpenLevelResults(true, 50.0f);
    ASSERT_NE(results, nullptr);
    Frames(1);

    const Engine::GameObject& root = results->Owner();
    for (const char* name :
         {"Dialog", "Lost", "Won", "GameWon", "WorldWon", "LevelWon", "Stars", "StarWon", "Time",
          "Coins", "DoubleButtonContainer", "DoubleButton", "Score", "Boy", "NameContainer",
          "BackgroundImage", "Results", "Buttons", "Close"})
        EXPECT_NE(root.FindInChildren(name), nullptr) << name;
    // Finding these by name is not enough: the results write into them, so each needs a Text
    // component.
    for (const char* name : {"LevelName", "AchievementText", "TimeResult", "CoinsResult",
                             "ScoreResult", "TargetCoins", "CompleteText"}) {
        const Engine::GameObject* part = root.FindInChildren(name);
        EXPECT_TRUE(part != nullptr && part->GetComponent<Engine::Text>() != nullptr)
            << name << " shows a text";
    }
    const Engine::GameObject& stars = *root.FindInChildren("Stars");
    for (const char* star : {"Star1", "Star2", "Star3"})
        for (const char* state : {"NotWon", "Won"}) {
            const Engine::GameObject* part = stars.FindInChildren(star);
            // Searches only the star's direct children. The names repeat in all three stars, and
            // the dialog has a part called Won of its own.
            part = part != nullptr ? part->FindChild(state) : nullptr;
            EXPECT_TRUE(part != nullptr && part->GetComponent<Engine::Image>() != nullptr)
                << star << "/" << state;
        }
    const Engine::GameObject* particle = stars.FindInChildren("CoinsParticle");
    EXPECT_TRUE(particle != nullptr && particle->GetComponent<Engine::ParticleSystem>() != nullptr);
    EXPECT_TRUE(root.FindInChildren("Close")->GetComponent<Engine::Image>() != nullptr)
        << "it fades in";
    EXPECT_FALSE(log.Contains("OnButtonClickDialogAction")) << testing::PrintToString(log.Lines());
    EXPECT_FALSE(log.Contains("Dialog/LevelCompleted")) << testing::PrintToString(log.Lines());
}

TEST_F(GameTemplates, TheStoryPictureFollowsTheLevelAndEachExists) {
    LevelCompleted* results = OpenLevelResults(true, 50.0f);
    ASSERT_NE(results, nullptr);
    // Has to stop the test on failure, because the first entry is read by index further down.
    ASSERT_EQ(results->BoyStates.size(), 4u);
    // The pictures are listed without an extension, and either file type will do.
    for (const std::string& picture : results->BoyStates)
        EXPECT_TRUE(gameResources.Locate(picture, {".svg", ".png"})) << picture;
    EXPECT_EQ(results->Owner().FindInChildren("Boy")->GetComponent<Engine::Image>()->Sprite(),
              results->BoyStates[0])
        << "level 2 shows the first picture";
}

// The unnamed namespace keeps this type apart from the struct of the same name in
// buttons_test.cpp. doneAtOnce tells the buttons that leave the dialog from the one that keeps it
// open.
struct ButtonCase {
    std::string action;
    bool doneAtOnce;
};

class ResultsButtons : public GameTemplates, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ResultsButtons, EachButtonRunsItsOperation) {
    // Needed before opening, because without a network the DoubleCoins button is hidden and the
    // visibility check would fail.
    world->Service<ProgramServices>().UseReachability([] { return true; });
    LevelCompleted* results = OpenLevelResults(true, 50.0f);
    ASSERT_NE(results, nullptr);
    Frames(1);
    Engine::Button* button = ButtonFor(results->Owner(), GetParam().action);
    ASSERT_NE(button, nullptr) << GetParam().action;
    // ButtonFor also returns inactive buttons, so being found doesn't yet mean that the player can
    // see it.
    EXPECT_TRUE(button->Owner().ActiveInHierarchy()) << "shown with a 25-coin result and a network";

    // A leaving button may destroy the dialog, so it is held by a reference that can become empty.
    // Destroyed and merely no longer shown both count as closed: Continue expects false here,
    // DoubleCoins true.
    const Engine::Ref<DialogInstance> dialog(results->Dialog());
    button->OnClick().Invoke();
    EXPECT_EQ(dialog && dialog->IsShown, !GetParam().doneAtOnce)
        << "the leaving buttons close at once";
}

INSTANTIATE_TEST_SUITE_P(Buttons, ResultsButtons,
                         testing::Values(ButtonCase{"Continue", true}, ButtonCase{"Retry", true},
                                         ButtonCase{"Close", true},
                                         ButtonCase{"DoubleCoins", false}),
                         [](const testing::TestParamInfo<ButtonCase>& param) {
                             return param.param.action;
                         });

// rated expects the stored rating and one opened page. countsAgain expects the count of plays to
// start over, which is what separates Later from Never.
struct AnswerCase {
    std::string name;
    std::string action;
    bool rated;
    bool countsAgain;
};

class RatingAnswers : public GameTemplates, public testing::WithParamInterface<AnswerCase> {};

TEST_P(RatingAnswers, RateLaterAndNever) {
    const AnswerCase& answer = GetParam();
    std::vector<std::string> opened;
    // Records the address instead of opening it, and copies the view into a string so that it can
    // be kept.
    world->Service<ProgramServices>().UseOpenUrl(
        [&opened](std::string_view url) { opened.emplace_back(url); });
    // A number other than 0, so that a count set back to 0 can be told from one left alone.
    GameManager::Instance()->TimesPlayedForRatingPrompt = 8;
    GameFeedback::ShowRatingRequest();
    Frames(1);
    ASSERT_EQ(dialogs->Owner().ChildCount(), 1u);
    const Engine::GameObject& dialog = *dialogs->Owner().Child(0);
    EXPECT_TRUE(dialog.GetComponent<DialogInstance>()->IsShown);
    // BackKey is a marker of this test and not an action in the template. It sends the back press
    // through the gesture system, as a device key would arrive.
    if (answer.action == "BackKey") {
        world->Service<Engine::GestureSystem>().Handle(Input::BackPressed{});
    } else {
        Engine::Button* button = ButtonFor(dialog, answer.action);
        ASSERT_TRUE(button != nullptr && button->Owner().ActiveInHierarchy()) << answer.action;
        button->OnClick().Invoke();
    }
    // Half a second at 60 frames a second.
    Frames(30);  // the closing transition

    EXPECT_EQ(dialogs->Owner().ChildCount(), 0u) << "closed";
    // A missing entry reads as 0 too, so for the other answers this accepts both an unset and a
    // cleared value.
    EXPECT_EQ(PreferencesFactory::GetInt("HasRated", 0), answer.rated ? 1 : 0);
    EXPECT_EQ(opened.size(), answer.rated ? 1u : 0u) << "the store page";
    EXPECT_EQ(GameManager::Instance()->TimesPlayedForRatingPrompt, answer.countsAgain ? 0 : 8);
    // Set whichever answer is given, so it records that the question was put and not how it was
    // answered.
    EXPECT_EQ(PreferencesFactory::GetInt("HasAskedToRate", 0), 1);
}

// Later and Never both leave the rating at 0 and open nothing. The count tells them apart: Later
// ends at 0, Never stays at 8.
INSTANTIATE_TEST_SUITE_P(Answers, RatingAnswers,
                         testing::Values(AnswerCase{"Rate", "DoneYes", true, false},
                                         AnswerCase{"Later", "DoneCustom", false, true},
                                         AnswerCase{"Never", "DoneNo", false, false},
                                         // The back key answers later: asking again is kinder
                                         // than never asking.
                                         AnswerCase{"BackKey", "BackKey", false, true}),
                         [](const testing::TestParamInfo<AnswerCase>& param) {
                             return param.param.name;
                         });

TEST_F(GameTemplates, TheRatingRequestShowsItsQuestion) {
    Engine::LogCapture log;
    GameFeedback::ShowRatingRequest();
    Frames(1);
    ASSERT_EQ(dialogs->Owner().ChildCount(), 1u);
    const Engine::GameObject& dialog = *dialogs->Owner().Child(0);
    const Engine::GameObject* question = dialog.FindInChildren("ph_Text2");
    ASSERT_NE(question, nullptr);
    // The question has to be visible and filled, since a text that is present but hidden or empty
    // would leave the player with buttons and nothing to answer.
    EXPECT_TRUE(question->ActiveInHierarchy());
    EXPECT_FALSE(question->GetComponent<Engine::Text>()->GetText().empty());
    EXPECT_NE(dialog.FindInChildren("ph_Title"), nullptr);
    EXPECT_FALSE(log.Contains("Dialog/GameFeedbackDialog")) << testing::PrintToString(log.Lines());
    EXPECT_FALSE(log.Contains("OnButtonClickDialogAction")) << testing::PrintToString(log.Lines());
}

}  // namespace
}  // namespace ResultsTest
