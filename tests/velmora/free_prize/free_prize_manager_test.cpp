// The framework's prize manager and the prize button's parts, on a clock the test holds.
#include "velmora/free_prize/components/free_prize_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text.h"
#include "platform/services/corrected_clock.h"
#include "platform/services/program_services.h"
#include "tests/velmora/localisation/components/localised_game_fixture.h"
#include "velmora/free_prize/components/free_prize_components.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace {

using namespace std::chrono_literals;
using Velmora::FreePrize::Components::EnableIfPrizeAvailable;
using Velmora::FreePrize::Components::FreePrizeManager;
using Velmora::FreePrize::Components::OnButtonClickShowFreePrizeDialog;
using Velmora::FreePrize::Components::TimeToFreePrizeDisplay;
using Velmora::UI::Dialogs::Components::DialogInstance;

class FrameworkPrize : public VelmoraTest::LocalisedGameTest {
protected:
    void SetUp() override {
        LocalisedGameTest::SetUp();
        // The clock is put in before the manager is switched on, so the delay and the countdown
        // are counted from the test's time.
        world->Service<ProgramServices>().UseClock(&clock);
        world->CreateObject("Dialogs")
            .AddComponent<Velmora::UI::Dialogs::Components::DialogManager>();
        Engine::GameObject& object = world->CreateObject("FreePrizeManager");
        // Off while the ranges are filled in, so that the manager draws its times and its prize
        // from these and not from its defaults.
        object.SetActive(false);
        manager = &object.AddComponent<FreePrizeManager>();
        // A minute's delay, then ten minutes of countdown, for a prize of 100 coins.
        manager->DelayRangeToNextCountdown = {60, 60};
        manager->TimeRangeToNextPrize = {600, 600};
        // The upper end is left out of the draw, so 100 is the only possible prize; the time
        // ranges have equal ends and leave nothing to chance either.
        manager->ValueRange = {100, 101};
        object.SetActive(true);
    }
    // Dialogs already on their way out are passed over, so null means that none is open for use.
    [[nodiscard]] DialogInstance* OpenDialog() const {
        for (DialogInstance* dialog : world->FindComponents<DialogInstance>())
            if (dialog->IsShown && !dialog->IsClosing()) return dialog;
        return nullptr;
    }

    // The zone is two hours from universal time. A count that mixed the two would be 7200 seconds
    // out, against the 60 and 660 expected.
    Services::SettableCorrectedClock clock{
        std::chrono::sys_days{std::chrono::year{2018} / 3 / 7} + 10h, 120min};
    FreePrizeManager* manager = nullptr;
};

TEST_F(FrameworkPrize, ItCountsInUniversalTimeFromTheDelayToThePrize) {
    EXPECT_EQ(manager->CurrentPrizeAmount, 100);
    EXPECT_EQ(manager->GetTimeToCountdown(), 60s);
    // The time to the prize includes the delay: 60 + 600 = 660.
    EXPECT_EQ(manager->GetTimeToPrize(), 660s) << "the zone plays no part";
}

// after is the time passed since the manager started, and shown is the name of the one object
// expected to be active.
struct Moment {
    std::chrono::seconds after;
    const char* shown;
};

class PrizeSwitch : public FrameworkPrize, public ::testing::WithParamInterface<Moment> {};

TEST_P(PrizeSwitch, OneOfTheThreeObjectsShowsForTheManagersState) {
    Engine::GameObject& available = world->CreateObject("Available");
    Engine::GameObject& counting = world->CreateObject("Counting");
    Engine::GameObject& delay = world->CreateObject("Delay");
    // Time moves before the switch exists, so it has to find the right state as it becomes active;
    // no frame is run.
    clock.Advance(GetParam().after);
    Engine::GameObject& holder = world->CreateObject("Switch");
    holder.SetActive(false);
    auto& prizeSwitch = holder.AddComponent<EnableIfPrizeAvailable>();
    prizeSwitch.PrizeAvailableObject = available;
    prizeSwitch.PrizeCountdownObject = counting;
    prizeSwitch.DelayObject = delay;
    holder.SetActive(true);
    // The names are strung together, so two active objects would give a text such as CountingDelay
    // and none an empty one, and either fails the comparison.
    std::string shown;
    for (const Engine::GameObject* object : {&available, &counting, &delay})
        if (object->ActiveSelf()) shown += object->Name();
    EXPECT_EQ(shown, GetParam().shown);
}

// The cases sit on both sides of each border: at exactly 60 s the delay is over, and at exactly
// 660 s the prize is there. At 9000 s it is still waiting.
INSTANTIATE_TEST_SUITE_P(Moments, PrizeSwitch,
                         ::testing::Values(Moment{0s, "Delay"}, Moment{59s, "Delay"},
                                           Moment{60s, "Counting"}, Moment{659s, "Counting"},
                                           Moment{660s, "Available"}, Moment{9000s, "Available"}));

TEST_F(FrameworkPrize, TheTimeToThePrizeIsWrittenAndFollowsTheLanguage) {
    Engine::GameObject& object = world->CreateObject("Time");
    object.SetActive(false);
    auto& text = object.AddComponent<Engine::Text>();
    object.AddComponent<TimeToFreePrizeDisplay>();
    object.SetActive(true);
    EXPECT_EQ(text.GetText(), "Next prize in 00:11:00");
    // Three hours are 10800 seconds against the 660 that were left, so the plain difference would
    // be negative; zero is shown instead.
    clock.Advance(3h);
    ChangeLanguage("German");
    EXPECT_EQ(text.GetText(), "Nächster Preis in 00:00:00") << "none left, and never below";
}

TEST_F(FrameworkPrize, TheButtonOpensTheDialogAndClosingItPaysTheCoinsAndCountsAgain) {
    Engine::GameObject& object = world->CreateObject("PrizeButton");
    auto& button = object.AddComponent<Engine::Button>();
    object.AddComponent<OnButtonClickShowFreePrizeDialog>();
    Frames(1);
    // Eleven minutes are exactly the 660 seconds to the prize, so it has just become due.
    clock.Advance(11min);
    // Noted before the click, so the sum the player starts with does not matter.
    const int coins = game->Player()->Coins();
    button.OnClick().Invoke();
    Frames(30);
    DialogInstance* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(manager->IsShowingFreePrizeDialog);
    // The bar after each text keeps a match from forming across two of them.
    std::string texts;
    for (const Engine::Text* text : dialog->Owner().GetComponentsInChildren<Engine::Text>())
        texts += text->GetText() + "|";
    EXPECT_NE(texts.find("You won 100 coins!"), std::string::npos) << texts;
    dialog->Done();
    Frames(30);
    EXPECT_EQ(game->Player()->Coins(), coins + 100);
    EXPECT_FALSE(manager->IsShowingFreePrizeDialog);
    // The clock has not moved since the click, so the full 60 + 600 seconds show that delay and
    // countdown were both set anew.
    EXPECT_EQ(manager->GetTimeToPrize(), 660s) << "a new countdown from now";
}

}  // namespace
