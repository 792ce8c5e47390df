/*
 * Checks the components that put a game item on screen: its texts, its pictures and its templates.
 * The fixture starts a game with three levels and a small dictionary; a test then selects a level,
 * adds a component and looks at what the object shows. Components that read their settings on
 * activation are added to an inactive object, set up and then switched on. Templates need frames
 * as well, since they are created and faded over time. The last test looks up components by the
 * names that scene files use.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/register_components.h"
#include "platform/engine/rendering/sprite_renderer.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "tests/velmora/game_fixture.h"
#include "tests/velmora/localisation/components/localised_game_fixture.h"
#include "velmora/game_structure/levels/components/level_displays.h"
#include "velmora/game_structure/players/components/player_displays.h"
#include "velmora/game_structure/worlds/components/world_displays.h"
#include "velmora/ui/dialogs/components/dialog_transition.h"

namespace VelmoraTest {
namespace {

using Velmora::GameStructure::GameItems::ObjectModel::GameItem;
using Velmora::GameStructure::Levels::ObjectModel::Level;
using Velmora::Localisation::LocaliseText;
using Velmora::Localisation::ObjectModel::LocalisableSprite;
using Velmora::Localisation::ObjectModel::LocalisableTemplate;
namespace LevelComponents = Velmora::GameStructure::Levels::Components;

// Three levels over a resources folder of the test's own, with a small localisation table in
// English and German.
class ItemDisplays : public GameTest {
protected:
    // Scene and template files name components by their registered type, so the registry is filled
    // before SetUp writes and loads anything.
    ItemDisplays() { Engine::RegisterEngineComponents(registry); }

    void SetUp() override {
        GameTest::SetUp();
        // Level 2 alone has rows for a name and a description. Levels 1 and 3 are left without, so
        // that the tests can see what stands in for a missing text.
        content.Write("Default/Localisation.csv",
                      "KEY,English,German\n"
                      "Test.Info,\"Level {0}: {1} - {2}\",\"Level {0}: {1} - {2} (de)\"\n"
                      "L2.Name,\"The Sphinx\",\"Die Sphinx\"\n"
                      "L2.Desc,\"Guard of Giza\",\"Wächter von Gizeh\"\n");
        // The order matters: the table is on disk and the host is set before the game starts, and
        // the dictionary is loaded last, once the supported languages are known.
        LocaliseText::SetHost(&host);
        StartGame([](GameManager& manager) {
            WithLevels(3)(manager);
            manager.SupportedLanguages = {"English", "German"};
            // Turns the display watch off, so the many frames run by these tests bring no display
            // messages.
            manager.DisplayChangeCheckDelay = 0.0f;
        });
        LocaliseText::LoadDictionary();
    }

    [[nodiscard]] static GameManager& Game() { return *GameManager::Instance(); }
    // Both helpers dereference without a check, so they may be called only after StartGame and
    // with a number from 1 to 3.
    [[nodiscard]] static Level& LevelNumber(int number) { return *Game().Levels->GetItem(number); }
    // An object whose text reads "unchanged" until the info component, added to it, writes it.
    template <class Info>
    std::string InfoText(const std::string& key) {
        Engine::GameObject& object = world->CreateObject("Info");
        auto& text = object.AddComponent<Engine::Text>();
        text.SetText("unchanged");
        // Switched off first so that Key is set before the info component becomes active. Added to
        // an active object, it could write its text with no key yet. The text is read straight
        // after activation, without a frame in between.
        object.SetActive(false);
        object.AddComponent<Info>().Key = key;
        object.SetActive(true);
        return text.GetText();
    }

    // LocaliseText is given the address of this member, so the host has to live as long as the
    // test uses the dictionary.
    GameLocalisationHost host{resources};
};

TEST_F(ItemDisplays, InfoFormatsTheSelectedItemWithTheLocalisedKeyOrTheKeyItself) {
    struct Case {
        int level;
        const char* language;
        const char* key;
        const char* shown;
    };
    // The placeholders are number, name and description. "No. {0} is {1}" is not in the table, so
    // it serves as the format itself and gives "No. 2 is The Sphinx". Level 3 has no rows: its
    // name becomes "Level 3" and its description is empty, which leaves the text ending in a
    // hyphen and a space.
    const Case cases[] = {
        {2, "English", "Test.Info", "Level 2: The Sphinx - Guard of Giza"},
        {2, "German", "Test.Info", "Level 2: Die Sphinx - Wächter von Gizeh (de)"},
        {2, "English", "No. {0} is {1}", "No. 2 is The Sphinx"},
        {3, "English", "Test.Info", "Level 3: Level 3 - "},
    };
    for (const Case& c : cases) {
        // Language and selection are set before InfoText makes its object, because the text is
        // written when that object is activated.
        LocaliseText::SetLanguage(c.language);
        Game().Levels->SetSelected(c.level);
        EXPECT_EQ(InfoText<LevelComponents::ShowLevelInfo>(c.key), c.shown)
            << c.key << " in " << c.language;
    }
    EXPECT_EQ(InfoText<Velmora::GameStructure::Players::Components::ShowPlayerInfo>("{0}/{1}"),
              "0/Player 0");
    // With no item to show, the component must leave the text alone and not blank it.
    EXPECT_EQ(InfoText<Velmora::GameStructure::Worlds::Components::ShowWorldInfo>("Test.Info"),
              "unchanged")
        << "a game without worlds has no selected world";
}

TEST_F(ItemDisplays, SpriteSettersTakeThePictureOfTheirTypeOrByName) {
    const auto picture = [](const char* name) {
        LocalisableSprite sprite;
        sprite.Default = name;
        return sprite;
    };
    using SpriteType = GameItem::LocalisableSpriteType;
    LevelNumber(1).LocalisableSpriteEntries.Entries = {
        {SpriteType::SelectionMenu, "", picture("Images/Menu")},
        {SpriteType::InGame, "", picture("Images/InGame")},
        {SpriteType::Custom, "Preview", picture("Images/Preview")},
    };
    struct Case {
        SpriteType type;
        const char* name;
        const char* shown;
    };
    // The name counts for Custom alone: the first case asks for SelectionMenu with the name
    // "Preview" and still gets the menu picture. The last type has no entry, so the picture that
    // was there before stays.
    const Case cases[] = {
        {SpriteType::SelectionMenu, "Preview", "Images/Menu"},
        {SpriteType::InGame, "", "Images/InGame"},
        {SpriteType::Custom, "Preview", "Images/Preview"},
        {SpriteType::UnlockWindow, "Missing", "Images/Before"},
    };
    for (const Case& c : cases) {
        Engine::GameObject& object = world->CreateObject("Picture");
        auto& image = object.AddComponent<Engine::Image>();
        // The renderer sits on an object of its own, so each setter has just one target and the
        // two results can be checked apart.
        auto& renderer = world->CreateObject("Renderer").AddComponent<Engine::SpriteRenderer>();
        // A known starting picture makes "nothing found" visible: a setter that cleared the sprite
        // would fail the last case.
        image.SetSprite("Images/Before");
        renderer.SetSprite("Images/Before");
        object.SetActive(false);
        renderer.Owner().SetActive(false);
        auto& toImage = object.AddComponent<LevelComponents::SetImageToLevelSprite>();
        auto& toRenderer =
            renderer.Owner().AddComponent<LevelComponents::SetSpriteRendererToLevelSprite>();
        // Type and Name are filled in while both objects are inactive; the setters apply them on
        // activation, and the sprites are checked without running a frame.
        toImage.Type = toRenderer.Type = c.type;
        toImage.Name = toRenderer.Name = c.name;
        object.SetActive(true);
        renderer.Owner().SetActive(true);
        EXPECT_EQ(image.Sprite(), c.shown) << static_cast<int>(c.type);
        EXPECT_EQ(renderer.Sprite(), c.shown) << static_cast<int>(c.type);
    }
}

// Levels 1 and 2 with an in-game template each, one of which leaves with a half-second fade.
class TemplateDisplay : public ItemDisplays {
protected:
    void SetUp() override {
        ItemDisplays::SetUp();
        content.Write(
            "Templates/Level1.json",
            R"({"name": "Level1", "components": [{"type": "DialogTransition", "HideSeconds": 0.5}]})");
        content.Write("Templates/Level2.json", R"({"name": "Level2"})");
        // Level 3 is left out on purpose, which gives a later test a level with no template to
        // select.
        for (int number : {1, 2}) {
            LocalisableTemplate copy;
            copy.Default = "Templates/Level" + std::to_string(number);
            LevelNumber(number).LocalisableTemplateEntries.Entries = {
                {GameItem::LocalisableTemplateType::InGame, "", copy}};
        }
    }
    LevelComponents::ShowLevelTemplate& AddDisplay(bool reactToChanges = true) {
        Engine::GameObject& object = world->CreateObject("Display");
        auto& display = object.AddComponent<LevelComponents::ShowLevelTemplate>();
        // Set before the first frame runs, as that frame is when the display makes its first copy.
        display.Context.ReactToChanges = reactToChanges;
        Frames(1);
        return display;
    }
    // Copies that are no longer shown stay under the parent, merely inactive, so the number of
    // children says nothing about what is visible. This filters by each child's own active flag.
    [[nodiscard]] static std::vector<std::string> ActiveCopies(const Engine::GameObject& parent) {
        std::vector<std::string> active;
        for (std::size_t i = 0; i < parent.ChildCount(); ++i)
            if (parent.Child(i)->ActiveSelf()) active.push_back(parent.Child(i)->Name());
        return active;
    }
};

TEST_F(TemplateDisplay, FollowsTheSelectionReusingEachCopyAndLettingTheOldOneTransitionOut) {
    auto& display = AddDisplay();
    Engine::GameObject& parent = display.Owner();
    ASSERT_EQ(parent.ChildCount(), 1u);
    // Kept to prove later that going back to level 1 shows this same object and not a new copy.
    Engine::GameObject* first = parent.Child(0);
    EXPECT_EQ(ActiveCopies(parent), std::vector<std::string>{"Level1(Clone)"});

    Game().Levels->SetSelected(2);
    EXPECT_EQ(ActiveCopies(parent), std::vector<std::string>{"Level1(Clone)"})
        << "the first copy stays while its transition runs";
    // The half-second fade has to end between these 15 frames and the 20 that follow. Level 2
    // appears only once level 1 has gone, so the two are not seen together.
    Frames(15);
    EXPECT_EQ(ActiveCopies(parent), std::vector<std::string>{"Level1(Clone)"});
    Frames(20);
    EXPECT_EQ(ActiveCopies(parent), std::vector<std::string>{"Level2(Clone)"});

    // Level 2 leaves without a transition, at once; level 1 comes back as the same copy.
    Game().Levels->SetSelected(1);
    EXPECT_EQ(ActiveCopies(parent), std::vector<std::string>{"Level1(Clone)"});
    // Three showings, of levels 1, 2 and 1 again, but two children: a level's copy is made once
    // and then reused.
    EXPECT_EQ(parent.ChildCount(), 2u);
    EXPECT_EQ(display.Shown(), first);
}

TEST_F(TemplateDisplay, ASelectionChangeDuringTheTransitionEndsItAtOnce) {
    auto& display = AddDisplay();
    Game().Levels->SetSelected(2);
    // A few frames in, the fade of level 1 is still running when the selection changes again.
    Frames(5);
    Game().Levels->SetSelected(3);  // level 3 has no template: nothing changes
    Game().Levels->SetSelected(1);
    Frames(1);
    EXPECT_EQ(ActiveCopies(display.Owner()), std::vector<std::string>{"Level1(Clone)"});
    // Far longer than the half-second fade. If the cut transition were still pending, it would end
    // in this time and hide the copy that is now wanted.
    Frames(60);
    EXPECT_EQ(ActiveCopies(display.Owner()), std::vector<std::string>{"Level1(Clone)"})
        << "no late end of the cut transition hides the copy";
}

TEST_F(TemplateDisplay, AContextThatIgnoresTheSelectionKeepsItsItem) {
    auto& display = AddDisplay(false);
    Game().Levels->SetSelected(2);
    Frames(60);
    EXPECT_EQ(ActiveCopies(display.Owner()), std::vector<std::string>{"Level1(Clone)"});
    // A single child shows that level 2's copy was not even made in the background.
    EXPECT_EQ(display.Owner().ChildCount(), 1u);
}

TEST_F(TemplateDisplay, InstantiateMakesOneCopyOfTheSelectedItemUnderItsParent) {
    Game().Levels->SetSelected(2);
    Engine::GameObject& parent = world->CreateObject("Parent");
    Engine::GameObject& object = world->CreateObject("Maker");
    // Parent is set before the first frame, so the copy goes there; the check on the maker's own
    // children confirms that none was left under it.
    object.AddComponent<LevelComponents::InstantiateLevelTemplate>().Parent = &parent;
    // More than one frame, to show that the copy is made once and not again on each frame.
    Frames(3);
    EXPECT_EQ(ActiveCopies(parent), std::vector<std::string>{"Level2(Clone)"});
    EXPECT_EQ(object.ChildCount(), 0u);
}

TEST_F(TemplateDisplay, AScenePicksTheItemByNumberThroughTheContextSetting) {
    // The selection is not touched and stays at level 1, as the other displays show at their
    // start. Level 2 can therefore come only from the Number inside Context.
    content.Write("Templates/Display.json",
                  R"({"name": "Display", "components": [{"type": "ShowLevelTemplate",
        "Type": 2, "Context": {"ContextMode": 1, "Number": 2}}]})");
    Engine::GameObject* display = world->Instantiate("Templates/Display");
    ASSERT_NE(display, nullptr);
    Frames(1);
    EXPECT_EQ(ActiveCopies(*display), std::vector<std::string>{"Level2(Clone)"});
}

TEST_F(ItemDisplays, EveryItemComponentIsThereForScenes) {
    // Each pattern is filled with each kind, as in ShowLevelInfo or InstantiateWorldTemplate: five
    // kinds times three patterns make 15 names. fmt::runtime is needed because the pattern is a
    // variable and cannot be checked when compiling.
    for (const char* kind : {"Level", "Player", "World", "Character", "GenericGameItem"})
        for (const char* family : {"Show{}Info", "Show{}Template", "Instantiate{}Template"})
            EXPECT_NE(registry.Find(fmt::format(fmt::runtime(family), kind)), nullptr)
                << family << kind;
    // The picture setters are checked for four kinds, which makes eight names; GenericGameItem is
    // not among them.
    for (const char* kind : {"Level", "Player", "World", "Character"})
        for (const char* family : {"SetImageTo{}Sprite", "SetSpriteRendererTo{}Sprite"})
            EXPECT_NE(registry.Find(fmt::format(fmt::runtime(family), kind)), nullptr)
                << family << kind;
    // These names follow no common pattern and are listed in full. Scene files refer to components
    // by such strings, so renaming one breaks the scenes that use it without any error from the
    // compiler.
    for (const char* name :
         {"UnlockLevelButton", "UnlockWorldButton", "UnlockCharacterButton",
          "UnlockGenericGameItemButton", "CreateStarIcons", "CreateLivesIcons",
          "StarsWonHandlerCoins", "StarsWonHandlerScore", "DecreaseLivesWhenHealthIsZero",
          "OnLifeLostEnableObject", "ShakeScreenWhenLivesLost", "CameraShake", "ShowHealthImage",
          "SetHealth", "SetLives"})
        EXPECT_NE(registry.Find(name), nullptr) << name;
}

}  // namespace
}  // namespace VelmoraTest
