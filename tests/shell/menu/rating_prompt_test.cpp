// The rating prompt: when its conditions let it ask, what its buttons do through the real
// template, and that it stays quiet once the player has rated or declined.
#include "progression/level_selection/rating_prompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/view/gesture_system.h"
#include "platform/services/program_services.h"
#include "progression/register_progression.h"
#include "shell/menu/custom_rate_box.h"
#include "tests/shell/menu/menu_scene_fixture.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace ShellTest {
namespace {

using Velmora::UI::Dialogs::Components::DialogInstance;

// Drives the rating prompt through the rate box's settings, stored preferences, a movable clock
// and the real dialog. Start replaces the web and network services, opens the menu and adds a box
// whose settings become the prompt's conditions and texts. A test then asks the prompt whether it
// is due, shows it, and answers through the dialog's buttons or the back key. Results from earlier
// runs are written to the preferences before Start, with times as decimal text of whole seconds
// since the epoch. Tests of a later run restart the game and add a box again.
std::string SecondsText(Services::UniversalTime time) {
    return std::to_string(
        std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count());
}

using RateBoxSettings = std::function<void(CustomRateBox&)>;

class RatingPromptTest : public MenuSceneTest {
protected:
    // The level selection, which shows the prompt, is the progression's.
    RatingPromptTest() { RegisterProgressionComponents(registry); }
    using Settings = RateBoxSettings;

    // Opens the menu with a rate box of these settings beside it, online unless told otherwise.
    void Start(const Settings& settings = {}) {
        // Both services are replaced before the menu opens. The addresses land in the fixture's
        // list, so a test can prove that nothing was opened.
        world->Service<ProgramServices>().UseOpenUrl(
            [this](std::string_view address) { opened.emplace_back(address); });
        // The function captures the fixture and not a value, so it reads `online` afresh at each
        // network check.
        world->Service<ProgramServices>().UseReachability([this] { return online; });
        OpenMenu();
        AddRateBox(settings);
    }
    // The bundle id is filled in first, so a test's settings can still clear or replace it. The
    // settings are applied after the component is added, and the frame that follows lets the box
    // take them up. A second call in one run stands for the menu being opened again.
    void AddRateBox(const Settings& settings) {
        auto& box = world->CreateObject("RateBox").AddComponent<CustomRateBox>();
        box.playMarketAppBundleId = "com.tangram.pharaoh";
        if (settings) settings(box);
        Frames(1);
    }
    [[nodiscard]] RatingPrompt& Prompt() const { return world->Service<RatingPrompt>(); }
    // Gives null for a dialog that is still in the scene but no longer shown, so a closing prompt
    // does not count as visible. A window of the scene's own is not found either, as only the
    // template copy's name is searched.
    [[nodiscard]] Engine::GameObject* Dialog() const {
        Engine::GameObject* found = world->Find("RateBoxDialog(Clone)");
        return found != nullptr && found->GetComponent<DialogInstance>()->IsShown ? found : nullptr;
    }
    // Needs a shown dialog, because the result of Dialog is used unchecked. A wrong part name
    // throws, which fails the test with the name in the message.
    [[nodiscard]] Engine::GameObject& Part(const std::string& name) const {
        Engine::GameObject* part = Dialog()->FindInChildren(name);
        if (part == nullptr) throw std::runtime_error("no part " + name);
        return *part;
    }
    [[nodiscard]] std::string Label(const std::string& button) const {
        return Part(button).FindInChildren("Label")->GetComponent<Engine::Text>()->GetText();
    }
    // The dialog's buttons listen from its first frame on.
    void Click(const std::string& button) {
        Frames(1);
        // A failed assertion here leaves only Click, and the calling test carries on.
        ASSERT_TRUE(Part(button).ActiveInHierarchy()) << button;
        Part(button).GetComponent<Engine::Button>()->OnClick().Invoke();
    }
    // The answer checks rely on a key that was never written reading as 0.
    [[nodiscard]] int Stored(std::string_view key) const { return enginePreferences.GetInt(key); }

    bool online = true;
    std::vector<std::string> opened;
};

// One row of the conditions table. Either function may be left empty, which means default settings
// or no stored history, and both are tested for that before being called.
struct DueCase {
    std::string name;
    RateBoxSettings settings;
    // Values stored by earlier runs, before this one starts.
    std::function<void(Engine::EnginePreferences&)> stored;
    // How far the clock moves between the start and the question; an empty initialiser is zero
    // seconds.
    std::chrono::seconds later;
    bool online;
    bool due;
};

class RatingPromptConditions : public RatingPromptTest,
                               public testing::WithParamInterface<DueCase> {};

TEST_P(RatingPromptConditions, AsksOnlyWhenTheyHold) {
    const DueCase& c = GetParam();
    // The history must be in place before Start, because the box's start already counts a launch
    // and records a missing install time.
    if (c.stored) c.stored(enginePreferences);
    online = c.online;
    Start(c.settings);
    clock.Advance(c.later);
    // Asking IsDue first also shows that the question alone does not use up the prompt, since
    // ShowIfDue must still give the same answer.
    EXPECT_EQ(Prompt().IsDue(), c.due);
    EXPECT_EQ(Prompt().ShowIfDue(), c.due);
    EXPECT_EQ(Dialog() != nullptr, c.due);
}

// Each of these changes one setting and leaves the others at their defaults, so a case that fails
// points to a single condition.
const auto kMinLaunches = [](CustomRateBox& box) { box.minSessionCount = 3; };
const auto kMinEvents = [](CustomRateBox& box) { box.minCustomEventsCount = 2; };
const auto kDayAfterInstall = [](CustomRateBox& box) { box.delayAfterInstallInHours = 24.0f; };
const auto kHalfHourAfterLaunch = [](CustomRateBox& box) { box.delayAfterLaunchInHours = 0.5f; };
const auto kOffline = [](CustomRateBox& box) { box.requireInternetConnection = false; };
// The returned function runs long after this call has ended, so it keeps its own copy of the
// number.
const auto Launches = [](int n) {
    return [n](Engine::EnginePreferences& p) { p.SetInt("RateBox.Launches", n); };
};
const auto Events = [](int n) {
    return [n](Engine::EnginePreferences& p) { p.SetInt("RateBox.CustomEvents", n); };
};
// The clock stands at kMorning when the box starts, so 23 hours ago is stored as kMorning less
// 82800 seconds. Key and age are copied into the returned function.
const auto StoredAgo = [](std::string key, std::chrono::seconds ago) {
    return
        [key, ago](Engine::EnginePreferences& p) { p.SetString(key, SecondsText(kMorning - ago)); };
};
const auto Flag = [](std::string key) {
    return [key](Engine::EnginePreferences& p) { p.SetInt(key, 1); };
};

// Cases come in pairs around each limit, and reaching the limit exactly is enough: half an hour is
// 1800 seconds, so 1799 is too soon and 30 minutes is due. The default cool-down is likewise
// passed at 22 hours. FirstInstallWaits stores no install time, so this start records one and 23
// hours later the day is not yet over. The case names become test names, so they must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatingPromptConditions,
    testing::Values(
        DueCase{"DefaultsOnline", {}, {}, {}, true, true},
        // This start is the second launch, then the third.
        DueCase{"TooFewLaunches", kMinLaunches, Launches(1), {}, true, false},
        DueCase{"EnoughLaunches", kMinLaunches, Launches(2), {}, true, true},
        DueCase{"TooFewEvents", kMinEvents, Events(1), {}, true, false},
        DueCase{"EnoughEvents", kMinEvents, Events(2), {}, true, true},
        DueCase{"InstalledTooRecently",
                kDayAfterInstall,
                StoredAgo("RateBox.InstalledAt", std::chrono::hours{23}),
                {},
                true,
                false},
        DueCase{"InstalledADayAgo",
                kDayAfterInstall,
                StoredAgo("RateBox.InstalledAt", std::chrono::hours{24}),
                {},
                true,
                true},
        DueCase{"FirstInstallWaits", kDayAfterInstall, {}, std::chrono::hours{23}, true, false},
        DueCase{"LaunchedTooRecently",
                kHalfHourAfterLaunch,
                {},
                std::chrono::seconds{1799},
                true,
                false},
        DueCase{"LaunchedHalfAnHourAgo",
                kHalfHourAfterLaunch,
                {},
                std::chrono::minutes{30},
                true,
                true},
        DueCase{"PostponedWithinTheCooldown",
                {},
                StoredAgo("RateBox.PostponedAt", std::chrono::hours{21}),
                {},
                true,
                false},
        DueCase{"PostponedBeforeTheCooldown",
                {},
                StoredAgo("RateBox.PostponedAt", std::chrono::hours{22}),
                {},
                true,
                true},
        DueCase{"OfflineWhenTheNetworkIsRequired", {}, {}, {}, false, false},
        DueCase{"OfflineWhenItIsNot", kOffline, {}, {}, false, true},
        DueCase{"Rated", {}, Flag("RateBox.Rated"), {}, true, false},
        DueCase{"Declined", {}, Flag("RateBox.Declined"), {}, true, false}),
    [](const testing::TestParamInfo<DueCase>& param) { return param.param.name; });

TEST_F(RatingPromptTest, EachStartCountsOneLaunchAndTheEventsAddUp) {
    Start();
    EXPECT_EQ(Stored("RateBox.Launches"), 1);
    EXPECT_EQ(enginePreferences.GetString("RateBox.InstalledAt"), SecondsText(kMorning));
    AddRateBox({});  // the menu opened again in the same run
    EXPECT_EQ(Stored("RateBox.Launches"), 1);
    Prompt().AddCustomEvent();
    Prompt().AddCustomEvent();
    EXPECT_EQ(Stored("RateBox.CustomEvents"), 2);

    // Moving the clock makes an overwritten install time visible, as it would then be 172800
    // seconds later than the first.
    clock.Advance(std::chrono::hours{48});
    RestartGame();
    world->LoadScene("Menu");
    AddRateBox({});
    EXPECT_EQ(Stored("RateBox.Launches"), 2);
    EXPECT_EQ(enginePreferences.GetString("RateBox.InstalledAt"), SecondsText(kMorning))
        << "the install time is the first start's";
}

TEST_F(RatingPromptTest, ClearOnStartForgetsTheEarlierAnswers) {
    enginePreferences.SetInt("RateBox.Rated", 1);
    enginePreferences.SetInt("RateBox.Launches", 7);
    // Clearing comes before counting: the stored 7 is dropped and this start counts as 1, not 8.
    Start([](CustomRateBox& box) { box.clearOnStart = true; });
    EXPECT_EQ(Stored("RateBox.Launches"), 1);
    EXPECT_TRUE(Prompt().IsDue());
}

TEST_F(RatingPromptTest, SetUpFromTheSettings) {
    Start([](CustomRateBox& box) {
        // Texts are trimmed at both ends, line breaks included, while the space inside the title
        // stays.
        box.title = "  Like the game?\n";
        box.rateButton = " Rate ";
        box.rejectButton = " \t ";
        box.delayAfterInstallInHours = 0.0001f;  // 0.36 s, rounded up
        box.postponeCooldownInHours = 22.0f;
    });
    const RatingPrompt::Texts& texts = Prompt().GetTexts();
    EXPECT_EQ(texts.title, "Like the game?");
    EXPECT_EQ(texts.rate, "Rate");
    // The postpone text was not set, so this is the default.
    EXPECT_EQ(texts.postpone, "Later");
    EXPECT_FALSE(texts.reject.has_value()) << "blank after trimming";
    // The message is not set either, and the prompt may take any one of these three, so the test
    // accepts each of them.
    const std::vector<std::string> messages = {"Do you like our puzzles? Please give us a rating!",
                                               "A good rating helps us make more levels for you.",
                                               "Having fun? Tell other puzzle fans with a rating."};
    EXPECT_NE(std::find(messages.begin(), messages.end(), texts.message), messages.end())
        << texts.message;
    EXPECT_EQ(Prompt().GetConditions().delayAfterInstallSeconds, 1);
    // 22 hours times 3600 seconds.
    EXPECT_EQ(Prompt().GetConditions().postponeCooldownSeconds, 79200);
    EXPECT_EQ(Prompt().StoreUrl(),
              "https://play.google.com/store/apps/details?id=com.tangram.pharaoh");
}

TEST_F(RatingPromptTest, TextsNamingEntriesShowThePlayersLanguage) {
    // Start is not used here because the language has to change between opening the menu and
    // adding the box.
    world->Service<ProgramServices>().UseReachability([] { return true; });
    OpenMenu();
    Velmora::Localisation::LocaliseText::SetLanguage("German");
    AddRateBox([](CustomRateBox& box) {
        box.title = "Ratebox.Title";
        box.rateButton = "Ratebox.Rate";
        box.postponeButton = "Ratebox.Later";
        box.rejectButton = "Ratebox.Never";
    });
    const RatingPrompt::Texts& texts = Prompt().GetTexts();
    EXPECT_EQ(texts.title, "Gefällt dir das Spiel?");
    EXPECT_EQ(texts.rate, "Bewerten");
    EXPECT_EQ(texts.postpone, "Später");
    EXPECT_EQ(texts.reject, "Nein, danke");
    // The box sets no message, so these show that the default messages follow the language as
    // well.
    const std::vector<std::string> messages = {
        "Magst du unsere Rätsel? Bitte bewerte uns!",
        "Eine gute Bewertung hilft uns, mehr Level für dich zu bauen.",
        "Hast du Spaß? Erzähl es anderen Rätselfans mit einer Bewertung."};
    EXPECT_NE(std::find(messages.begin(), messages.end(), texts.message), messages.end())
        << texts.message;
}

// The addresses are set from the weakest to the strongest and the earlier ones stay in place. An
// explicit store URL wins over the Play bundle id, which wins over the App Store id. With none of
// them the address is empty. The component is added directly, because AddRateBox would fill in the
// bundle id.
TEST_F(RatingPromptTest, TheStoreAddress) {
    auto& box = world->CreateObject("RateBox").AddComponent<CustomRateBox>();
    EXPECT_EQ(box.StoreAddress(), "");
    box.appStoreAppId = "123456";
    EXPECT_EQ(box.StoreAddress(), "https://apps.apple.com/app/id123456");
    box.playMarketAppBundleId = "com.tangram.pharaoh";
    EXPECT_EQ(box.StoreAddress(),
              "https://play.google.com/store/apps/details?id=com.tangram.pharaoh");
    box.storeUrl = "https://tangram.test/rate";
    EXPECT_EQ(box.StoreAddress(), "https://tangram.test/rate");
}

// The level selection asks, once it has been open for two seconds.
TEST_F(RatingPromptTest, TheLevelSelectionAsksTwoSecondsAfterItOpens) {
    Start();
    world->LoadScene("Levels");
    // 114 frames at 60 a second; the 12 that follow bring the total to 126, or 2.1 seconds, so the
    // prompt must appear between the two checks.
    Seconds(1.9f);
    EXPECT_EQ(Dialog(), nullptr) << "not before two seconds";
    Seconds(0.2f);
    EXPECT_NE(Dialog(), nullptr);
}

TEST_F(RatingPromptTest, WithoutARejectButton) {
    Start();
    ASSERT_TRUE(Prompt().ShowIfDue());
    ASSERT_NE(Dialog(), nullptr);
    // The reject button itself is switched off, while the two others must also have active parents
    // to count as visible.
    EXPECT_FALSE(Part("RejectButton").ActiveSelf());
    EXPECT_TRUE(Part("RateButton").ActiveInHierarchy());
    EXPECT_TRUE(Part("PostponeButton").ActiveInHierarchy());
    EXPECT_EQ(Label("RateButton"), "Rate");
    EXPECT_EQ(Label("PostponeButton"), "Later");
    EXPECT_EQ(Part("ph_Title").GetComponent<Engine::Text>()->GetText(), "Like the game?");
    // The message is one of several, so it is compared with the one the prompt holds.
    EXPECT_EQ(Part("ph_Text").GetComponent<Engine::Text>()->GetText(), Prompt().GetTexts().message);
    EXPECT_FALSE(Prompt().ShowIfDue()) << "one prompt at a time";
}

// In each row exactly one of the three outcomes is true.
struct AnswerCase {
    std::string name;
    std::string button;  // empty: the back key
    bool rated;
    bool declined;
    bool postponed;
};

class RatingPromptAnswers : public RatingPromptTest,
                            public testing::WithParamInterface<AnswerCase> {};

TEST_P(RatingPromptAnswers, TheButtons) {
    const AnswerCase& answer = GetParam();
    // Without a text the reject button would be hidden and the Reject case could not click it.
    Start([](CustomRateBox& box) { box.rejectButton = "No, thanks"; });
    ASSERT_TRUE(Prompt().ShowIfDue());
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Label("RejectButton"), "No, thanks");
    if (answer.button.empty())
        PressBack();
    else
        Click(answer.button);
    Seconds(0.5f);  // the closing transition

    // The whole object must be gone here, which is stricter than Dialog giving null.
    EXPECT_EQ(world->Find("RateBoxDialog(Clone)"), nullptr) << "closed and gone";
    EXPECT_EQ(opened, answer.rated ? std::vector<std::string>{"https://play.google.com/store/apps/"
                                                              "details?id=com.tangram.pharaoh"}
                                   : std::vector<std::string>{});
    EXPECT_EQ(Stored("RateBox.Rated"), answer.rated ? 1 : 0);
    EXPECT_EQ(Stored("RateBox.Declined"), answer.declined ? 1 : 0);
    // Only the presence of the key is compared, since the stored time depends on how many frames
    // have run.
    EXPECT_EQ(enginePreferences.HasKey("RateBox.PostponedAt"), answer.postponed);
    EXPECT_FALSE(Prompt().ShowIfDue()) << "not again at once";

    // Past the cool-down and in a later run only a postponed prompt asks again.
    clock.Advance(std::chrono::hours{22});
    // The restart matters as much as the clock: a stored rating or refusal must still hold in a
    // new run, while a postponement has run out after 22 hours.
    RestartGame();
    // The default settings require a network, so the restarted game needs this replacement for the
    // postponed cases to be due.
    world->Service<ProgramServices>().UseReachability([] { return true; });
    world->LoadScene("Menu");
    AddRateBox({});
    EXPECT_EQ(Prompt().IsDue(), answer.postponed);
}

INSTANTIATE_TEST_SUITE_P(Answers, RatingPromptAnswers,
                         testing::Values(AnswerCase{"Rate", "RateButton", true, false, false},
                                         AnswerCase{"Later", "PostponeButton", false, false, true},
                                         AnswerCase{"Reject", "RejectButton", false, true, false},
                                         // The back key answers later rather than never.
                                         AnswerCase{"BackKey", "", false, false, true}),
                         [](const testing::TestParamInfo<AnswerCase>& param) {
                             // The case name doubles as the test name, which is why BackKey has
                             // one although its button is empty.
                             return param.param.name;
                         });

TEST_F(RatingPromptTest, AWindowOfTheScenesOwn) {
    world->Service<ProgramServices>().UseReachability([] { return true; });
    OpenMenu();
    DialogInstance* window =
        Velmora::UI::Dialogs::Components::DialogManager::Instance()->Create("RateBoxDialog");
    ASSERT_NE(window, nullptr);
    // The window comes from the same template, so it is renamed to keep the search below from
    // taking it for a dialog the prompt created.
    window->Owner().SetName("OwnRatingWindow");
    // Unlike a plain pointer, this reference can be asked after the closing whether the window
    // still exists.
    const Engine::Ref<DialogInstance> own(window);
    // Capturing by reference works because AddRateBox calls the settings before it returns.
    AddRateBox([&own](CustomRateBox& box) { box.customUIWindow = own->Owner(); });
    EXPECT_FALSE(own->Owner().ActiveSelf()) << "waits hidden";

    ASSERT_TRUE(Prompt().ShowIfDue());
    EXPECT_EQ(world->Find("RateBoxDialog(Clone)"), nullptr) << "no dialog of the template";
    EXPECT_TRUE(own->Owner().ActiveSelf());
    EXPECT_TRUE(own->IsShown);
    // The box has no reject text, so the button is hidden here just as in the template's dialog.
    EXPECT_FALSE(own->Owner().FindInChildren("RejectButton")->ActiveSelf());
    // Click looks only at the template's dialog, so the frame it waits before pressing is repeated
    // by hand.
    Frames(1);
    own->Owner()
        .FindInChildren("PostponeButton")
        ->GetComponent<Engine::Button>()
        ->OnClick()
        .Invoke();
    Seconds(0.5f);
    ASSERT_TRUE(own) << "the scene's window stays";
    EXPECT_FALSE(own->IsShown);
    EXPECT_TRUE(enginePreferences.HasKey("RateBox.PostponedAt"));
}

TEST_F(RatingPromptTest, WithoutAStorePageRatingOpensNothing) {
    // The settings run after the helper has set the bundle id, so clearing it leaves the box with
    // no address at all.
    Start([](CustomRateBox& box) { box.playMarketAppBundleId.clear(); });
    ASSERT_TRUE(Prompt().ShowIfDue());
    Click("RateButton");
    Seconds(0.5f);
    EXPECT_TRUE(opened.empty());
    // The answer is kept even though no page could be opened, so the player counts as having
    // rated.
    EXPECT_EQ(Stored("RateBox.Rated"), 1);
}

}  // namespace
}  // namespace ShellTest
