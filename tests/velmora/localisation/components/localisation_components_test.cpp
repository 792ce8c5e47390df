/*
 * Checks the localisation components on live objects: a text, sprite, condition or button is
 * built, the language changes, and what is shown is read back. Build configures an object while it
 * is inactive, so its components wake with their settings and apply the current language straight
 * away. After that a change reaches them as a message, so ChangeLanguage runs a frame before
 * anything is checked. The language is static state of the store, and the tests count on starting
 * in English.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/rendering/sprite_renderer.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "tests/velmora/localisation/components/localised_game_fixture.h"
#include "velmora/localisation/components/enable_if_language.h"
#include "velmora/localisation/components/enable_if_multiple_languages.h"
#include "velmora/localisation/components/localise_sprite.h"
#include "velmora/localisation/components/localise_text.h"
#include "velmora/localisation/components/localise_text_format.h"
#include "velmora/localisation/components/on_button_click_set_language.h"

namespace VelmoraTest {
namespace {

namespace Components = Velmora::Localisation::Components;

class LocalisationComponents : public LocalisedGameTest {
protected:
    // An object whose components are configured before it wakes, as a scene file does.
    template <class Configure>
    Engine::GameObject& Build(const std::string& name, Configure configure) {
        Engine::GameObject& object = world->CreateObject(name);
        object.SetActive(false);
        configure(object);
        // This wakes the components at once: tests read the translated text straight after Build,
        // without running a frame.
        object.SetActive(true);
        return object;
    }
    // Without a key the shown text is itself looked up as the key, so one argument can serve as
    // both.
    Engine::Text& LocalisedLabel(const std::string& shown, const std::string& key = {}) {
        Engine::Text* text = nullptr;
        Build("Label", [&](Engine::GameObject& object) {
            text = &object.AddComponent<Engine::Text>();
            text->SetText(shown);
            object.AddComponent<Components::LocaliseText>().Key = key;
        });
        return *text;
    }
};

TEST_F(LocalisationComponents, TextFollowsEachRealChangeOnce) {
    ASSERT_EQ(Store::Language(), "English");
    Engine::Text& label = LocalisedLabel("GeneralMessage.Info.Title");
    EXPECT_EQ(label.GetText(), "Information") << "the shown text served as the key";

    ChangeLanguage("German");
    EXPECT_EQ(label.GetText(), "Hinweis");

    // Nothing more arrives for that change, and choosing the same language again sends nothing.
    label.SetText("stale");
    // The word "stale" is a marker: any further refresh in German would overwrite it with
    // "Hinweis".
    Frames(3);
    ChangeLanguage("German");
    EXPECT_EQ(label.GetText(), "stale");

    // A real change replaces the marker, which shows that the label was still listening during the
    // quiet frames.
    ChangeLanguage("Spanish");
    EXPECT_EQ(label.GetText(), "Información");
}

TEST_F(LocalisationComponents, TextWithoutATableEntryKeepsWhatItShows) {
    // No key is passed, so the text is looked up as one and not found. A miss must leave the label
    // alone and not blank it.
    Engine::Text& label = LocalisedLabel("Tap to play");
    ChangeLanguage("French");
    EXPECT_EQ(label.GetText(), "Tap to play");
}

TEST_F(LocalisationComponents, TextHiddenDuringAChangeCatchesUpWhenShownAgain) {
    Engine::Text& label = LocalisedLabel("", "GeneralMessage.Error.Title");
    Engine::GameObject& object = label.Owner();
    object.SetActive(false);
    ChangeLanguage("German");
    // The inactive label did not take the change and still shows English. Activating it makes it
    // look its key up again immediately, with no frame in between.
    EXPECT_EQ(label.GetText(), "Something went wrong");
    object.SetActive(true);
    EXPECT_EQ(label.GetText(), "Etwas ist schiefgelaufen");

    // Hidden and shown again: still subscribed once, so one change is one refresh.
    object.SetActive(false);
    object.SetActive(true);
    ChangeLanguage("Spanish");
    EXPECT_EQ(label.GetText(), "Algo ha salido mal");
}

TEST_F(LocalisationComponents, FormattedTextFillsItsArgumentsInEveryLanguage) {
    Engine::Text* text = nullptr;
    Build("LevelName", [&](Engine::GameObject& object) {
        text = &object.AddComponent<Engine::Text>();
        auto& format = object.AddComponent<Components::LocaliseTextFormat>();
        format.Key = "LevelCompleted.LevelName";
        // This is the argument for {0}. The pattern comes from the table of the current language,
        // so the same "7" must be filled in again after each change.
        format.Format = {"7"};
    });
    EXPECT_EQ(text->GetText(), "Level 7");
    ChangeLanguage("French");
    EXPECT_EQ(text->GetText(), "Niveau 7");
}

// The same behaviour on the interface's image and on a world sprite renderer.
template <class Shown>
class LocalisedSprites : public LocalisationComponents {};
using SpriteShowers = ::testing::Types<Engine::Image, Engine::SpriteRenderer>;
TYPED_TEST_SUITE(LocalisedSprites, SpriteShowers);

TYPED_TEST(LocalisedSprites, ShowTheLanguagesImageOrTheDefault) {
    TypeParam* shown = nullptr;
    // The fixture is a template here, so its inherited members are found through this->.
    this->Build("Flag", [&](Engine::GameObject& object) {
        shown = &object.template AddComponent<TypeParam>();
        auto& localise = object.template AddComponent<Components::LocaliseSprite<TypeParam>>();
        // A failed ASSERT returns from the lambda and not from the test, so the checks after Build
        // would still run.
        ASSERT_TRUE(
            localise.Sprite.ReadJson(nlohmann::json::parse(R"({"Default": "Images/Dialog/Star",
            "LocalisedObjects": [{"Language": "German", "Object": "Images/Dialog/Coin"}]})")));
    });
    EXPECT_EQ(shown->Sprite(), "Images/Dialog/Star");
    this->ChangeLanguage("German");
    EXPECT_EQ(shown->Sprite(), "Images/Dialog/Coin");
    // Spanish has no entry, so the default must come back; keeping the German image from the step
    // before would be wrong.
    this->ChangeLanguage("Spanish");
    EXPECT_EQ(shown->Sprite(), "Images/Dialog/Star");
}

TEST_F(LocalisationComponents, LanguageConditionFollowsTheLanguage) {
    Engine::GameObject& flag = world->CreateObject("GermanFlag");
    Build("Switch", [&](Engine::GameObject& object) {
        auto& condition = object.AddComponent<Components::EnableIfLanguage>();
        condition.Language = "German";
        // The condition switches another object and not its own. The switch itself stays active
        // and can still react when the flag is hidden and the language changes again.
        condition.ConditionMetObject = flag;
    });
    EXPECT_FALSE(flag.ActiveSelf());
    ChangeLanguage("German");
    EXPECT_TRUE(flag.ActiveSelf());
    ChangeLanguage("French");
    EXPECT_FALSE(flag.ActiveSelf());
}

TEST_F(LocalisationComponents, LanguageChoiceShowsOnlyWithSeveralAllowedLanguages) {
    struct Case {
        std::vector<std::string> allowed;
        bool shown;
    };
    // One language leaves nothing to choose, and an empty list counts the same. The list is set
    // before Build because the condition is checked as it wakes, and each row has its own chooser
    // so that an earlier result cannot carry over.
    for (const Case& c : {Case{kLanguages, true}, Case{{"English"}, false}, Case{{}, false}}) {
        Store::SetAllowedLanguages(c.allowed);
        Engine::GameObject& chooser = world->CreateObject("Chooser");
        Build("Condition", [&](Engine::GameObject& object) {
            object.AddComponent<Components::EnableIfMultipleLanguages>().ConditionMetObject =
                chooser;
        });
        EXPECT_EQ(chooser.ActiveSelf(), c.shown) << c.allowed.size() << " allowed";
    }
}

TEST_F(LocalisationComponents, LanguageButtonSwitchesTheGameAndItsTexts) {
    Engine::Text& label = LocalisedLabel("GeneralMessage.Info.Title");
    Engine::Button* button = nullptr;
    Build("Spanish", [&](Engine::GameObject& object) {
        button = &object.AddComponent<Engine::Button>();
        object.AddComponent<Components::OnButtonClickSetLanguage>().Language = "Spanish";
    });
    Frames(1);  // the click is attached just before the first frame
    button->OnClick().Invoke();
    EXPECT_EQ(Store::Language(), "Spanish");
    // The store has the new language as soon as the click returns, but the label follows when the
    // announcement is delivered in the next frame.
    Frames(1);
    EXPECT_EQ(label.GetText(), "Información");
}

}  // namespace
}  // namespace VelmoraTest
