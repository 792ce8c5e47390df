// Opening the results of a finished level through the scene's dialog manager.
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "progression/results/open_level_results.h"
#include "tests/progression/results/results_fixture.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace ResultsTest {
namespace {

using Velmora::UI::Dialogs::Components::DialogManager;

// Follows OpenLevelResults from a template's text to a shown dialog, and through the cases in
// which it returns null. The fixture registers the results component, writes the fallback message
// and starts level 2, while the dialog manager and the results template are left to each test,
// because the failure cases take one or the other away. Both must be in place before the opening
// call. The checks then compare the dialog's parent, the manager's count and the player's state
// with what they should be.
constexpr const char* kResultsTemplate = R"({
    "name": "LevelCompleted",
    "components": [ { "type": "DialogInstance" }, { "type": "LevelCompleted", "PeriodicUpdateDelay": 0 } ],
    "children": [ { "name": "Dialog", "active": false } ] })";
// Has a DialogInstance but no LevelCompleted, so a dialog built from it in place of the results
// can be told apart and refused.
constexpr const char* kGeneralMessage = R"({
    "name": "GeneralMessage",
    "components": [ { "type": "DialogInstance" } ],
    "children": [ { "name": "Dialog", "active": false } ] })";

class OpenResultsTest : public ResultsTest {
protected:
    // The template names its components by type, so the type has to be registered before a test
    // builds one. The constructor runs ahead of SetUp and the test body.
    OpenResultsTest() { registry.Register<LevelCompleted>("LevelCompleted"); }

    void SetUp() override {
        ResultsTest::SetUp();
        content.Write("Dialog/GeneralMessage.json", kGeneralMessage);
        Play(kFourPieceLevel);
    }
    DialogManager& StartDialogs() {
        return world->CreateObject("Dialogs").AddComponent<DialogManager>();
    }
};

TEST_F(OpenResultsTest, TheTemplateOpensOverTheSceneAndShowsThePlay) {
    content.Write("Dialog/LevelCompleted.json", kResultsTemplate);
    DialogManager& dialogs = StartDialogs();

    // 50 s is under the 130 and 75 second limits of level 2 but not under 43, and a first play
    // like that earns the 25 coins checked below.
    LevelCompleted* results = OpenLevelResults(true, 50.0f);

    ASSERT_NE(results, nullptr);
    EXPECT_EQ(LevelCompleted::Instance(), results);
    EXPECT_EQ(results->Owner().Parent(), &dialogs.Owner()) << "built by the dialog manager";
    EXPECT_TRUE(results->Dialog()->IsShown);
    EXPECT_EQ(dialogs.Count, 1) << "taps on the board wait while it is open";
    EXPECT_EQ(LevelNumber(kFourPieceLevel).StarsWon(), 3) << "the play was applied";
    EXPECT_EQ(results->Coins(), 25);
}

TEST_F(OpenResultsTest, ClosingTheResultsDestroysThem) {
    content.Write("Dialog/LevelCompleted.json", kResultsTemplate);
    DialogManager& dialogs = StartDialogs();
    LevelCompleted* results = OpenLevelResults(true, 50.0f);
    ASSERT_NE(results, nullptr);

    // Ends the dialog directly instead of pressing a button, and the frame after it lets the
    // destruction take place before the checks.
    results->Dialog()->DoneFinished();
    Frames(1);
    EXPECT_EQ(LevelCompleted::Instance(), nullptr);
    EXPECT_EQ(dialogs.Owner().ChildCount(), 0u);
    EXPECT_EQ(dialogs.Count, 0);
}

// The three flags say what exists before the call, and warning is a fragment that some logged line
// must contain.
struct FailureCase {
    std::string name;
    bool dialogManager;
    bool resultsTemplate;
    bool resultsOpen;
    std::string warning;
};

class FailureCases : public OpenResultsTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailureCases, ShowNothingAndSayWhy) {
    const FailureCase& failure = GetParam();
    if (failure.resultsTemplate) content.Write("Dialog/LevelCompleted.json", kResultsTemplate);
    DialogManager* dialogs = failure.dialogManager ? &StartDialogs() : nullptr;
    // Results builds its dialog at the top of the world and not under the manager, so the
    // manager's child count is expected to be 0 in this case too.
    LevelCompleted* open = failure.resultsOpen ? &Results() : nullptr;
    // A finished play costs a life, so an unchanged number shows that the play was not applied.
    const int lives = Player().Lives();

    // Capturing starts after the set-up, so only what the opening itself logs can satisfy the
    // check.
    Engine::LogCapture log;
    EXPECT_EQ(OpenLevelResults(true, 50.0f), nullptr);
    Frames(1);

    EXPECT_TRUE(log.Contains(failure.warning)) << testing::PrintToString(log.Lines());
    // In the first two cases open is null, so this also checks that no new instance has remained.
    EXPECT_EQ(LevelCompleted::Instance(), open) << "the results open before stay as they are";
    if (dialogs != nullptr) {
        EXPECT_EQ(dialogs->Owner().ChildCount(), 0u) << "nothing is left behind";
    }
    EXPECT_EQ(Player().Lives(), lives) << "nothing of the play was applied";
}

// Each case spoils one condition and keeps the others it can: NoDialogManager, for example, still
// has its template.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailureCases,
    testing::Values(FailureCase{"NoDialogManager", false, true, false, "no dialog manager"},
                    // The manager builds the general message for a template it cannot find.
                    FailureCase{"NoResultsTemplate", true, false, false, "has no LevelCompleted"},
                    FailureCase{"ResultsOpenAlready", true, true, true, "open already"}),
    [](const testing::TestParamInfo<FailureCase>& param) { return param.param.name; });

}  // namespace
}  // namespace ResultsTest
