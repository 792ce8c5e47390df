// The language panel and the language flag.
#include "shell/menu/language_controller.h"

#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/services/program_services.h"
#include "tests/shell/menu/menu_scene_fixture.h"
#include "tests/support/recording_analytics.h"
#include "velmora/localisation/localise_text.h"

namespace ShellTest {
namespace {

using Velmora::Localisation::LocaliseText;
using Velmora::UI::Dialogs::Components::DialogManager;

// Opens the language panel over the real menu scene and checks its buttons, marks, stored choice,
// analytics report and the flag on the settings panel. OpenLanguages sets English before the panel
// opens, so tests that use it start from a known mark. A change by button index counts as the
// player's own choice, while a change by name leaves ManualChangedLanguage alone. Label and flag
// checks run a frame after the change, because the scene catches up then.
class LanguagePanelTest : public MenuSceneTest {
protected:
    LanguageController& OpenLanguages() {
        OpenMenu();
        LocaliseText::SetLanguage("English");
        Panel().Language();
        Frames(2);
        auto* controller = world->FindComponent<LanguageController>();
        if (controller == nullptr) throw std::runtime_error("no language panel");
        return *controller;
    }
    // Gives one entry per button, in button order, so a whole row of marks can be compared at
    // once. Each button must have a child named "Selected", because the pointer is used unchecked.
    [[nodiscard]] std::vector<bool> Marks(const LanguageController& controller) const {
        std::vector<bool> marks;
        for (const auto& button : controller.LanguageObjects())
            marks.push_back(button->FindChild("Selected")->ActiveSelf());
        return marks;
    }
    // A key that was never written reads as 0 here, the same as a stored 0.
    [[nodiscard]] int ManualChoice() const {
        return enginePreferences.GetInt("ManualChangedLanguage", 0);
    }
};

TEST_F(LanguagePanelTest, HasOneButtonPerAllowedLanguageAndMarksTheOneInUse) {
    LanguageController& languages = OpenLanguages();
    EXPECT_EQ(DialogManager::Instance()->Count, 1);
    ASSERT_EQ(languages.LanguageObjects().size(), LocaliseText::AllowedLanguages().size());
    for (std::size_t i = 0; i < languages.LanguageObjects().size(); ++i)
        EXPECT_EQ(languages.LanguageObjects()[i]->Name(), LocaliseText::AllowedLanguages()[i]);
    EXPECT_EQ(Marks(languages), (std::vector<bool>{true, false, false, false}));
}

TEST_F(LanguagePanelTest, AChoiceIsReportedWithTheLanguageAndTheScene) {
    TestSupport::RecordingAnalytics analytics;
    world->Service<ProgramServices>().UseAnalytics(&analytics);
    LanguageController& languages = OpenLanguages();
    // With four buttons the valid places are 0 to 3, so 4 is one past the end and must leave no
    // event. Only the German choice is reported.
    languages.ChangeLanguage(4);
    languages.ChangeLanguage(1);
    const std::map<std::string, std::string> texts{{"Language", "German"}, {"Scene", "Menu"}};
    EXPECT_EQ(
        analytics.events,
        (std::vector<TestSupport::RecordingAnalytics::Reported>{{"ChangeLanguage", {}, texts}}));
    // The recorder is local to this test, so the service has to let go of it before it is
    // destroyed.
    world->Service<ProgramServices>().UseAnalytics(nullptr);
}

TEST_F(LanguagePanelTest, AChoiceIsThePlayersOwnAndAPlacePastTheButtonsIsIgnored) {
    LanguageController& languages = OpenLanguages();
    languages.ChangeLanguage(4);
    // Together with 4 above, this tries both sides of the valid range.
    languages.ChangeLanguage(-1);
    EXPECT_EQ(LocaliseText::Language(), "English");
    EXPECT_EQ(ManualChoice(), 0);

    languages.ChangeLanguage(1);
    EXPECT_EQ(LocaliseText::Language(), "German");
    EXPECT_EQ(PreferencesFactory::GetString("Language", "", false), "German");
    EXPECT_EQ(ManualChoice(), 1);
    EXPECT_EQ(Marks(languages), (std::vector<bool>{false, true, false, false}));
    Frames(1);
    EXPECT_EQ(Object("PlayButton").FindChild("Label")->GetComponent<Engine::Text>()->GetText(),
              "Spielen")
        << "the menu's texts follow at once";
}

TEST_F(LanguagePanelTest, TheStartsChoiceByDeviceTakesOnlyAllowedLanguagesAndStaysTheDevices) {
    OpenMenu();
    // The overload taking a name needs no controller, so the panel is never opened here.
    LanguageController::ChangeLanguage("Klingon");
    EXPECT_EQ(LocaliseText::Language(), "English");
    LanguageController::ChangeLanguage("French");
    EXPECT_EQ(LocaliseText::Language(), "French");
    EXPECT_EQ(PreferencesFactory::GetString("Language", "", false), "French");
    EXPECT_EQ(ManualChoice(), 0);
}

TEST_F(LanguagePanelTest, TheFlagFollowsTheLanguage) {
    OpenMenu();
    LocaliseText::SetLanguage("Spanish");
    Frames(1);
    // The same image is read after both changes, so the sprite must change on the existing
    // component.
    const auto* flag =
        PanelPart("SettingsContainerPortrait/settings-portrait-bg/PanelButtons/Language/Icon")
            .GetComponent<Engine::Image>();
    EXPECT_EQ(flag->Sprite(), "Images/Flags/Spanish");
    LocaliseText::SetLanguage("German");
    Frames(1);
    EXPECT_EQ(flag->Sprite(), "Images/Flags/German");
}

}  // namespace
}  // namespace ShellTest
