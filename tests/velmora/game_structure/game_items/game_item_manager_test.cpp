// Managers of game items: loading, selection, definitions, resources and coin unlocking.
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "tests/velmora/game_fixture.h"
#include "velmora/game_structure/generic_game_items/components/generic_game_item_manager.h"
#include "velmora/game_structure/levels/messages/level_changed_message.h"
#include "velmora/game_structure/players/messages/player_changed_message.h"

namespace VelmoraTest {
namespace {

using namespace Velmora::GameStructure;
using Levels::ObjectModel::Level;
using Levels::ObjectModel::LevelGameItemManager;
using UnlockMode = GameItems::ObjectModel::GameItemManagerBase::UnlockModeType;

// Tests here write content files first and start the game afterwards, because definitions take
// effect while the levels are being created.
class GameItemManagerTest : public GameTest {
protected:
    // The returned reference belongs to the running game. After RestartGame a test has to fetch
    // the manager again through GameManager::Instance(). With loadData set, the levels' puzzle
    // data is read during the start as well.
    LevelGameItemManager& StartWithLevels(int count, bool loadData = false) {
        StartGame(WithLevels(count, loadData));
        return *GameManager::Instance()->Levels;
    }
    // Level definitions with the given fields.
    void Define(int number, const std::string& fields) const {
        // The braces are added here, so callers pass just the inside of the object. An empty
        // string gives "{}", a valid definition that sets nothing but still counts as one.
        content.Write("Level/Level_" + std::to_string(number) + ".item.json", "{" + fields + "}");
    }
    // Turns the pointers into numbers in the same order, so an expected list checks both which
    // levels were returned and their sequence.
    static std::vector<int> Numbers(const std::vector<Level*>& levels) {
        std::vector<int> numbers;
        for (const Level* level : levels) numbers.push_back(level->Number());
        return numbers;
    }
};

// With no definition files at all, the first level is unlocked by default and its unlock animation
// counts as shown, so both flags are written to the store straight away.
TEST_F(GameItemManagerTest, FirstStartWithoutDefinitionsUnlocksTheFirstLevel) {
    LevelGameItemManager& levels = StartWithLevels(10);
    ASSERT_EQ(levels.Items().size(), 10u);
    EXPECT_EQ(levels.Items().front()->Number(), 1);
    Level& first = *levels.Selected();
    EXPECT_EQ(first.Number(), 1);
    EXPECT_TRUE(first.IsUnlocked);
    EXPECT_TRUE(first.IsUnlockedAnimationShown);
    EXPECT_TRUE(first.StartUnlocked);
    EXPECT_EQ(StoredInt("P0.L1.IsU"), 1);
    EXPECT_EQ(StoredInt("P0.L1.IsUAS"), 1);
    // Locked levels must have no key at all, which is different from a key holding 0.
    for (int number = 2; number <= 10; ++number) {
        EXPECT_FALSE(levels.GetItem(number)->IsUnlocked) << number;
        EXPECT_FALSE(Stored("P0.L" + std::to_string(number) + ".IsU")) << number;
    }
}

// Selecting has three effects with different timing: the number is stored at once, the message
// waits for the next frame, and the callback receives the old and the new level.
TEST_F(GameItemManagerTest, SelectingAnnouncesAndPersistsOnlyChanges) {
    LevelGameItemManager& levels = StartWithLevels(10);
    recorder.Listen<Levels::Messages::LevelChangedMessage>();
    std::vector<std::pair<int, int>> callbacks;
    levels.SelectedChanged = [&callbacks](Level* old, Level* selected) {
        // Both pointers are dereferenced, which relies on a level having been selected before the
        // change; here that is level 1 from the start.
        callbacks.emplace_back(old->Number(), selected->Number());
    };
    levels.SetSelected(5);
    EXPECT_EQ(StoredInt("P0.SelectedLevel"), 5);
    EXPECT_TRUE(recorder.Texts.empty()) << "queued, not delivered at once";
    Frames(1);
    EXPECT_EQ(recorder.Texts, std::vector<std::string>{
                                  "LevelChangedMessage: New Level Level 5, Old Level Level 1"});
    EXPECT_EQ(callbacks, (std::vector<std::pair<int, int>>{{1, 5}}));

    // Neither call changes anything: 5 is selected already and 99 does not exist. The recorder
    // therefore still holds the single message from the first change.
    levels.SetSelected(5);
    levels.SetSelected(99);  // no such level: the selection stays
    Frames(1);
    EXPECT_EQ(recorder.Texts.size(), 1u);
    EXPECT_EQ(levels.Selected()->Number(), 5);

    // Level 1 is also what a start without a stored selection picks, yet its number is written
    // like the others, and selecting it twice leaves the key in place.
    levels.SetSelected(1);
    levels.SetSelected(1);
    EXPECT_EQ(StoredInt("P0.SelectedLevel"), 1) << "only number 0 is left out";
}

// Two writers share the key "P0.SelectedLevel": the level manager when the selection changes and
// the player when it saves. If SetSelected did not also update the player's SelectedLevel field,
// the save would put the old number back over the 5.
TEST_F(GameItemManagerTest, ALaterSaveOfThePlayerKeepsTheSelection) {
    LevelGameItemManager& levels = StartWithLevels(10);
    levels.SetSelected(5);
    // The player stores the same key from its own fields, as it does after every level.
    GameManager::Instance()->GetPlayer()->UpdatePlayerPrefs();
    EXPECT_EQ(StoredInt("P0.SelectedLevel"), 5);
    EXPECT_EQ(GameManager::Instance()->GetPlayer()->SelectedLevel, 5);
}

// Restoring a stored selection is not a change, so it must send no message, unlike SetSelected.
TEST_F(GameItemManagerTest, TheSelectionIsRestoredSilently) {
    StartWithLevels(10).SetSelected(7);
    GameManager::Instance()->SaveState();
    RestartGame(WithLevels(10));
    recorder.Listen<Levels::Messages::LevelChangedMessage>();
    // Change messages are delivered with a frame, so one has to pass before an empty recorder
    // proves anything.
    Frames(1);
    EXPECT_EQ(GameManager::Instance()->Levels->Selected()->Number(), 7);
    EXPECT_TRUE(recorder.Texts.empty());

    // The store still says 7, but now there are just five levels, so the lookup fails and the
    // first level is selected instead.
    RestartGame(WithLevels(5));
    EXPECT_EQ(GameManager::Instance()->Levels->Selected()->Number(), 1)
        << "a stored number no level has selects the first";
}

// Players are numbered from 0, so the three here are 0, 1 and 2 and the old one in the message is
// Player 0. The key "SelectedPlayer" carries no player prefix, as it belongs to none of them.
TEST_F(GameItemManagerTest, ThePlayerSelectionIsKeptByTheStoreDirectly) {
    StartGame([](GameManager& manager) { manager.PlayerCount = 3; });
    GameManager& game = *GameManager::Instance();
    recorder.Listen<Players::Messages::PlayerChangedMessage>();
    game.SetPlayerByNumber(2);
    Frames(1);
    EXPECT_EQ(StoredInt("SelectedPlayer"), 2);
    // Without an argument GetPlayer gives the selected player; with one it gives the player of
    // that number, whoever is selected.
    EXPECT_EQ(game.GetPlayer()->Number(), 2);
    EXPECT_EQ(game.GetPlayer(1)->Number(), 1);
    EXPECT_EQ(
        recorder.Texts,
        std::vector<std::string>{"PlayerChangedMessage: New Player Player 2, Old Player Player 0"});
}

// Without an argument the neighbour is taken relative to the selection, which is level 1 after the
// start; with one it is taken relative to that number.
TEST_F(GameItemManagerTest, NeighboursStopAtTheEnds) {
    LevelGameItemManager& levels = StartWithLevels(4);
    EXPECT_EQ(levels.GetNextItem()->Number(), 2);
    EXPECT_EQ(levels.GetPreviousItem(), nullptr);
    EXPECT_EQ(levels.GetPreviousItem(1), nullptr);
    EXPECT_EQ(levels.GetPreviousItem(3)->Number(), 2);
    EXPECT_EQ(levels.GetNextItem(4), nullptr);
    // A number that no level has gives no neighbour and no item, rather than the nearest one.
    EXPECT_EQ(levels.GetNextItem(17), nullptr);
    EXPECT_EQ(levels.GetItem(17), nullptr);
    // An index is a position counted from 0 while level numbers start at 1, so level 3 sits at
    // index 2. A number that is not found gives -1.
    EXPECT_EQ(levels.GetItemIndex(3), 2);
    EXPECT_EQ(levels.GetItemIndex(0), -1);

    // Stepping past either end keeps the selection instead of wrapping round or clearing it.
    levels.SelectPrevious();
    EXPECT_EQ(levels.Selected()->Number(), 1);
    // Of the five steps, three lead from level 1 to level 4 and the last two have no effect.
    for (int i = 0; i < 5; ++i) levels.SelectNext();
    EXPECT_EQ(levels.Selected()->Number(), 4);
    EXPECT_EQ(levels.GetNextItem(), nullptr);
}

// A context says how to find an item: by the selection, by a fixed number, or from the running
// enumeration. Resolving it also stores the result in its GameItem.
TEST_F(GameItemManagerTest, ContextsResolveTheirItem) {
    using Context = GameItems::ObjectModel::GameItemContext;
    LevelGameItemManager& levels = StartWithLevels(4);
    levels.SetSelected(2);
    // A context left at its defaults follows the selection, which is why it also reports that it
    // reacts to selection changes.
    Context selected;
    EXPECT_EQ(levels.GetReferencedGameItem(selected)->Number(), 2);
    EXPECT_EQ(selected.GameItem.Get(), levels.GetItem(2));
    EXPECT_TRUE(selected.ReactToSelectionChanges());

    Context byNumber;
    byNumber.ContextMode = Context::ContextModeType::ByNumber;
    byNumber.Number = 3;
    EXPECT_EQ(levels.GetReferencedGameItem(byNumber)->Number(), 3);
    EXPECT_FALSE(byNumber.ReactToSelectionChanges());

    Context fromLoop;
    fromLoop.ContextMode = Context::ContextModeType::FromLoop;
    // An item is put in beforehand to show that a failed resolution clears it, so that no earlier
    // result lingers.
    fromLoop.GameItem = levels.GetItem(1);
    EXPECT_EQ(levels.GetReferencedGameItem(fromLoop), nullptr) << "outside an enumeration";
    EXPECT_FALSE(fromLoop.GameItem);
    std::vector<int> visited;
    // During Enumerate the manager exposes the level being visited as EnumeratorCurrent, and a
    // FromLoop context resolves to that level. Afterwards it is null again, so such a context
    // works just inside the callback.
    levels.Enumerate([&](Level& level) {
        visited.push_back(levels.GetReferencedGameItem(fromLoop)->Number());
        EXPECT_EQ(&level, levels.EnumeratorCurrent());
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(levels.EnumeratorCurrent(), nullptr);
}

// A single definition changes the rule for the whole list: level 1 has no file of its own, yet it
// stays locked because level 2 has one. Compare the start without definitions, where level 1 is
// unlocked.
TEST_F(GameItemManagerTest, DefinitionsConfigureTheirItemsAndDecideTheUnlocking) {
    Define(2, R"("StartUnlocked": true, "ValueToUnlock": 40, "UnlockWithCompletion": true,
                "LocalisableName": "The Cat")");
    LevelGameItemManager& levels = StartWithLevels(3);
    const Level& second = *levels.GetItem(2);
    EXPECT_TRUE(second.IsUnlocked);
    EXPECT_TRUE(second.UnlockWithCompletion);
    EXPECT_EQ(second.ValueToUnlock, 40);
    EXPECT_EQ(second.Name(), "The Cat");
    EXPECT_FALSE(levels.GetItem(1)->IsUnlocked)
        << "with definitions, their StartUnlocked settings decide";
    EXPECT_FALSE(Stored("P0.L1.IsU"));
}

// The text is valid JSON, but its top level is a list. The file is dropped as a whole, so no
// definition remains and the rule that unlocks the first level applies again.
TEST_F(GameItemManagerTest, ADefinitionThatIsNotAnObjectIsIgnoredWithAWarning) {
    content.Write("Level/Level_1.item.json", "[1, 2]");
    Engine::LogCapture log;
    LevelGameItemManager& levels = StartWithLevels(2);
    EXPECT_TRUE(log.Contains("not an item definition"));
    EXPECT_TRUE(levels.GetItem(1)->IsUnlocked) << "created as without definitions";
}

// One field of a definition that is there but cannot be read.
struct BadField {
    // The inside of the definition's object; Define adds the braces around it.
    const char* fields;
    const char* logged;  // a fragment of the one warning, besides the file's name
};

class ItemDefinitionBadField : public GameItemManagerTest,
                               public ::testing::WithParamInterface<BadField> {};

// An unreadable field must cost no more than itself: the rest of the item is set up as usual and
// the log gets a single line, with no follow-up messages.
TEST_P(ItemDefinitionBadField, IsLoggedOnceNamingTheFileAndKeepsItsDefault) {
    Define(1, GetParam().fields);
    // Its definition sets nothing, so level 2 shows the default of each field. As it has a
    // definition too, StartUnlocked is decided for both levels in the same way.
    Define(2, "");  // what level 1 must still look like
    Engine::LogCapture log;
    LevelGameItemManager& levels = StartWithLevels(2);
    EXPECT_EQ(log.Lines().size(), 1U) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains("Level/Level_1.item.json")) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains(GetParam().logged)) << ::testing::PrintToString(log.Lines());
    Level& bad = *levels.GetItem(1);
    const Level& reference = *levels.GetItem(2);
    EXPECT_EQ(bad.StartUnlocked, reference.StartUnlocked);
    EXPECT_EQ(bad.UnlockWithCoins, reference.UnlockWithCoins);
    EXPECT_EQ(bad.UnlockWithCompletion, reference.UnlockWithCompletion);
    EXPECT_EQ(bad.ValueToUnlock, reference.ValueToUnlock);
    EXPECT_EQ(bad.LocalisableName.IsLocalised, reference.LocalisableName.IsLocalised);
    EXPECT_EQ(bad.LocalisableName.Data, reference.LocalisableName.Data);
    EXPECT_EQ(bad.Sprite(), std::nullopt);
    // Just the case with the unreadable "DefaultValue" defines this tag in a usable way. The
    // variable itself is kept there, with 0 as its value.
    if (const auto* variable = bad.Variables.GetInt("Kept")) {
        EXPECT_EQ(variable->Value, 0);
    }
    // The entry with "Type" 9 stays in the list but falls back to Custom. In the cases without a
    // sprite entry the loop has nothing to check.
    for (const auto& entry : bad.LocalisableSpriteEntries.Entries)
        EXPECT_EQ(entry.EntryType, GameItems::ObjectModel::GameItem::LocalisableSpriteType::Custom);
}

// The cases go from fields of the wrong type, through null and numbers too large for an int such
// as 99999999999, to faults nested inside lists and objects. Some fragments check the wording of
// the message and others just the field it names.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemDefinitionBadField,
    ::testing::Values(
        BadField{R"("StartUnlocked": 1)", "\"StartUnlocked\" must be true or false"},
        BadField{R"("UnlockWithCoins": "yes")", "\"UnlockWithCoins\""},
        BadField{R"("UnlockWithCompletion": null)", "\"UnlockWithCompletion\""},
        BadField{R"("ValueToUnlock": "40")", "\"ValueToUnlock\" must be an integer"},
        BadField{R"("ValueToUnlock": 1e12)", "\"ValueToUnlock\""},
        BadField{R"("ValueToUnlock": 99999999999)", "\"ValueToUnlock\""},
        BadField{R"("LocalisableName": 5)", "\"LocalisableName\" must be a text"},
        BadField{R"("LocalisableName": {"Key": 5})", "\"LocalisableName\""},
        BadField{R"("Sprite": 3)", "\"Sprite\" must be a string"},
        BadField{R"("Variables": [])", "\"Variables\" must be an object"},
        BadField{R"("Variables": {"IntVariables": 4})", "\"IntVariables\" must be a list"},
        BadField{R"("Variables": {"IntVariables": [{"Tag": 5}]})", "has no \"Tag\""},
        BadField{R"("Variables": {"IntVariables": [{"Tag": "Kept", "DefaultValue": "x"}]})",
                 "\"DefaultValue\" must be an integer"},
        BadField{R"("LocalisableSpriteEntries": {"Type": 1})",
                 "\"LocalisableSpriteEntries\" must be a list"},
        BadField{R"("LocalisableSpriteEntries": [{"Type": 9, "Asset": {"Default": "P"}}])",
                 "\"Type\" must be the number of a named value"},
        BadField{R"("LocalisableTemplateEntries": [{"Name": 5, "Asset": {"Default": "T"}}])",
                 "\"Name\" must be a string"},
        BadField{R"("LocalisableTemplateEntries": [{"Name": "T", "Asset": 5}])",
                 "no usable \"Asset\""}));

// Files that are no usable document at all: each is one log line naming it, and the level
// goes on as if the file were not there.
TEST_F(GameItemManagerTest, DamagedLevelFilesAreLeftOutWithOneLineEach) {
    // One hundred thousand lists inside each other could exhaust the stack of a parser that
    // recurses once per level, so such a file has to be refused by a depth limit instead.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* file;
        std::string text;
        const char* logged;
        const char* named = nullptr;  // how the line names the file, when not by its path
    };
    for (const Case& test :
         {Case{"Level/Level_1.item.json", R"({"Variables": )" + deep + "}", "nested deeper than"},
          Case{"Level/Level_1.item.json", "{\"StartUnlocked\": tru", "not valid JSON"},
          Case{"Level/Level_1.json", R"({"pieces": )" + deep + "}", "nested deeper than"},
          Case{"Level/Level_1.json", "{\"pieces\": [", "not valid JSON"},
          Case{"Level/Level_1.json", "[1, 2]", "not a JSON object", "Level\\Level_1"}}) {
        // Each case needs a clean start: an empty content folder, a cleared resource cache and a
        // new world. Otherwise files or lookups from the case before would still count.
        std::filesystem::remove_all(content.Path());
        resources.ForgetCached();
        content.Write(test.file, test.text);
        world = std::make_unique<Engine::World>(resources, registry, 7);
        // Created before the game starts, because the files are read, and the line is logged,
        // during the start.
        Engine::LogCapture log;
        // Puzzle data is requested too, so the cases with "Level_1.json" are also read at this
        // point.
        Level& level = *StartWithLevels(2, true).GetItem(1);
        EXPECT_EQ(log.Lines().size(), 1U) << test.file << ::testing::PrintToString(log.Lines());
        // In the last case the text parses but is not an object, and the line names the resource,
        // with a backslash and no extension, instead of the file path.
        EXPECT_TRUE(log.Contains(test.named != nullptr ? test.named : test.file) &&
                    log.Contains(test.logged))
            << test.file << ::testing::PrintToString(log.Lines());
        // Holds for both kinds of file: damaged puzzle data is rejected, and beside a damaged
        // definition there is no puzzle data to load.
        EXPECT_EQ(level.JsonData(), nullptr) << test.file;
        EXPECT_TRUE(level.IsUnlocked) << test.file << ": created as without definitions";
    }
}

// The two files differ just in the ending: "Level_1.json" holds the puzzle data and
// "Level_1.item.json" the definition. If the first were taken for the second, level 1 would lose
// its default unlocking.
TEST_F(GameItemManagerTest, ThePuzzleDataIsNotMistakenForADefinition) {
    content.Write("Level/Level_1.json", R"({"pieces": 7})");
    LevelGameItemManager& levels = StartWithLevels(2, true);
    ASSERT_NE(levels.GetItem(1)->JsonData(), nullptr);
    EXPECT_EQ(levels.GetItem(1)->JsonData()->at("pieces"), 7);
    EXPECT_EQ(levels.GetItem(2)->JsonData(), nullptr);
    EXPECT_TRUE(levels.GetItem(1)->IsUnlocked) << "still no definition: level 1 starts unlocked";
}

// JsonData reports what has been loaded, while LoadJsonData reads the file if needed and keeps the
// result.
TEST_F(GameItemManagerTest, JsonDataIsLoadedOnceUntilCleared) {
    content.Write("Level/Level_1.json", R"({"pieces": 7})");
    Level& level = *StartWithLevels(1).GetItem(1);
    EXPECT_EQ(level.JsonData(), nullptr) << "not asked for at load";
    const auto* first = level.LoadJsonData();
    ASSERT_NE(first, nullptr);
    // The same pointer shows that the second call returned the kept data without reading the file
    // again.
    EXPECT_EQ(level.LoadJsonData(), first);
    // From here on the pointer in first must not be used; the next load is checked just for giving
    // data again.
    level.ClearJsonData();
    EXPECT_EQ(level.JsonData(), nullptr);
    EXPECT_NE(level.LoadJsonData(), nullptr);
}

// The search goes through the folder named by IdentifierBase, then the plain path, then "Default",
// and stops at the first file found. Each case removes the leading candidate to reveal the next.
TEST_F(GameItemManagerTest, ResourcesAreLookedUpUnderTheIdentifierBaseFirst) {
    struct Case {
        std::vector<std::string> Files;
        int Pieces;  // what level 3 reads; 0 = nothing
    };
    const std::vector<Case> cases = {
        {{"Blue/Level/Level_3.json", "Level/Level_3.json", "Default/Level/Level_3.json"}, 1},
        {{"Level/Level_3.json", "Default/Level/Level_3.json"}, 2},
        {{"Default/Level/Level_3.json"}, 3},
        {{"Red/Level/Level_3.json"}, 0},
    };
    for (const Case& test : cases) {
        std::filesystem::remove_all(content.Path());
        resources.ForgetCached();
        for (const std::string& file : test.Files) {
            // The number in each file tells which folder it came from: 1 for "Blue", 2 for the
            // plain path, 3 for the rest. The "Red" file holds 3 too, but it lies outside the
            // search and must read as nothing, 0.
            const int pieces = file.starts_with("Blue/") ? 1 : file.starts_with("Level/") ? 2 : 3;
            content.Write(file, R"({"pieces": )" + std::to_string(pieces) + "}");
        }
        world = std::make_unique<Engine::World>(resources, registry, 7);
        StartGame([](GameManager& manager) { manager.IdentifierBase = "Blue"; });
        // A level made by hand is enough, since the path follows from the kind of item and its
        // number.
        Level level;
        level.SetNumber(3);
        const auto* json = level.LoadJsonData();
        EXPECT_EQ(json != nullptr ? json->at("pieces").get<int>() : 0, test.Pieces)
            << test.Files.front();
    }
}

// Of the two variables just "Colour" asks for its changes to be kept. Both are changed before the
// save, so the restart shows the difference.
TEST_F(GameItemManagerTest, PersistedStringVariablesSurviveARestart) {
    Define(1, R"("Variables": {"StringVariables": [
        {"Tag": "Colour", "DefaultValue": "red", "PersistChanges": true},
        {"Tag": "Mood", "DefaultValue": "calm"}]})");
    Level& level = *StartWithLevels(1).GetItem(1);
    EXPECT_EQ(level.Variables.GetString("Colour")->Value, "red");
    // Tags are looked up per type, so a string variable is not found as an integer.
    EXPECT_EQ(level.Variables.GetInt("Colour"), nullptr);
    level.Variables.GetString("Colour")->Value = "blue";
    level.Variables.GetString("Mood")->Value = "angry";
    // Persisted variables are stored under the level's own key for the player followed by the tag,
    // here "P0.L1.Colour".
    level.UpdatePlayerPrefs();
    EXPECT_EQ(Velmora::Preferences::PreferencesFactory::GetString("P0.L1.Colour"), "blue");

    RestartGame(WithLevels(1));
    Level& again = *GameManager::Instance()->Levels->GetItem(1);
    EXPECT_EQ(again.Variables.GetString("Colour")->Value, "blue");
    EXPECT_EQ(again.Variables.GetString("Mood")->Value, "calm") << "not persisted";
}

TEST_F(GameItemManagerTest, PicturesAreLookedUpOnce) {
    content.Write("Level/Level_2.png", "not really a picture");
    LevelGameItemManager& levels = StartWithLevels(2);
    // The result is a resource name with a backslash and without the extension. The picture is not
    // decoded for this, so plain text serves as its content.
    EXPECT_EQ(levels.GetItem(2)->Sprite(), std::optional<std::string>("Level\\Level_2"));
    EXPECT_EQ(levels.GetItem(1)->Sprite(), std::nullopt);
    // Level 1 has already been asked for its picture and found none. The item remembers that
    // answer, so a file arriving later goes unnoticed.
    content.Write("Level/Level_1.png", "added later");
    EXPECT_EQ(levels.GetItem(1)->Sprite(), std::nullopt)
        << "a missing picture is not looked up again";
}

class CoinUnlockingTest : public GameItemManagerTest {
protected:
    // Levels 1..5 priced 10, 20, 30, 40, 50; level 1 starts unlocked.
    LevelGameItemManager& Priced() {
        LevelGameItemManager& levels = StartWithLevels(5);
        // Prices are set after the start, directly on the items, so the level definitions stay out
        // of it and level 1 keeps its default unlocking.
        for (const auto& level : levels.Items()) level->ValueToUnlock = 10 * level->Number();
        return levels;
    }
};

TEST_F(CoinUnlockingTest, UnlockableItemsAreThoseThePurseCanPay) {
    LevelGameItemManager& levels = Priced();
    levels.GetItem(3)->IsUnlocked = true;
    // With false, items that have since been unlocked are included: level 3 costs 30 and appears.
    // Level 1 costs 10 but started unlocked, so it is left out either way. With true just the
    // locked level 2 remains.
    EXPECT_EQ(Numbers(levels.CoinUnlockableItems(30, false)), (std::vector<int>{2, 3}));
    EXPECT_EQ(Numbers(levels.CoinUnlockableItems(30, true)), (std::vector<int>{2}));
    // Once level 2 cannot be bought with coins, even a purse of 100 leaves it out, and level 4 at
    // 40 becomes the cheapest candidate for the checks below.
    levels.GetItem(2)->UnlockWithCoins = false;
    EXPECT_EQ(Numbers(levels.UnlockableItems(100, true)), (std::vector<int>{4, 5}));
    EXPECT_EQ(levels.CoinUnlockableItem(45)->Number(), 4);
    EXPECT_EQ(levels.CoinUnlockableItem(39), nullptr);
    EXPECT_EQ(levels.MinimumCoinsToUnlock(), 40);
    // The cheapest candidate costs 40, so a purse of 25 lacks 15. With 100 the answer stops at 0
    // instead of going negative.
    EXPECT_EQ(levels.ExtraCoinsNeededToUnlock(25), 15);
    EXPECT_EQ(levels.ExtraCoinsNeededToUnlock(100), 0);
}

// The value -1 keeps "nothing left to buy" apart from 0, which means that the purse already
// suffices.
TEST_F(CoinUnlockingTest, NothingLeftToUnlockReadsAsMinusOne) {
    LevelGameItemManager& levels = Priced();
    for (const auto& level : levels.Items()) level->IsUnlocked = true;
    EXPECT_EQ(levels.MinimumCoinsToUnlock(), -1);
    EXPECT_EQ(levels.ExtraCoinsNeededToUnlock(100), -1);
    EXPECT_FALSE(levels.CanCoinUnlockNewItem(UnlockMode::RandomAll, 100));
    EXPECT_EQ(levels.GetItemToCoinUnlock(UnlockMode::RandomLocked, 100, 0, 3), nullptr);
}

TEST_F(CoinUnlockingTest, EachModeChoosesItsCandidates) {
    LevelGameItemManager& levels = Priced();
    struct Case {
        UnlockMode Mode;
        int Coins;
        bool CanUnlock;
    };
    // The next locked level is number 2 at a price of 20, so 20 coins are enough and 19 are not.
    // The value 7 is not a known mode and must unlock nothing, however full the purse.
    for (const Case& test :
         {Case{UnlockMode::NextLocked, 20, true}, Case{UnlockMode::NextLocked, 19, false},
          Case{UnlockMode::RandomLocked, 20, true}, Case{UnlockMode::RandomAll, 5, false},
          Case{static_cast<UnlockMode>(7), 100, false}})
        EXPECT_EQ(levels.CanCoinUnlockNewItem(test.Mode, test.Coins), test.CanUnlock)
            << static_cast<int>(test.Mode) << " with " << test.Coins;

    EXPECT_EQ(levels.GetItemToCoinUnlock(UnlockMode::NextLocked, 35, 0, 3)->Number(), 2);
    // With 35 coins just levels 2 and 3 can be paid, at 20 and 30. The choice is random, so it is
    // repeated and each draw must be one of these two.
    for (int draw = 0; draw < 20; ++draw) {
        const int locked = levels.GetItemToCoinUnlock(UnlockMode::RandomLocked, 35, 0, 3)->Number();
        EXPECT_TRUE(locked == 2 || locked == 3) << locked;
    }
}

// RandomAll may pick an item that is already unlocked, which counts as a failed attempt. The last
// two arguments are the failed attempts so far and their limit.
TEST_F(CoinUnlockingTest, RandomAllDrawsUnlockedItemsUntilTheFailedAttemptsReachTheLimit) {
    LevelGameItemManager& levels = Priced();
    levels.GetItem(2)->IsUnlocked = true;
    levels.GetItem(3)->IsUnlocked = true;
    bool drewUnlocked = false;
    // One failure out of three allowed: with 40 coins levels 2, 3 and 4 can be drawn, so an
    // unlocked one is expected to turn up within forty draws.
    for (int draw = 0; draw < 40; ++draw)
        drewUnlocked |= levels.GetItemToCoinUnlock(UnlockMode::RandomAll, 40, 1, 3)->IsUnlocked;
    EXPECT_TRUE(drewUnlocked);
    // With the limit reached, just locked items are drawn. Level 4 is the single locked level that
    // 40 coins can pay, so the result is certain.
    for (int draw = 0; draw < 40; ++draw)
        EXPECT_EQ(levels.GetItemToCoinUnlock(UnlockMode::RandomAll, 40, 3, 3)->Number(), 4);
}

TEST_F(GameItemManagerTest, DefinitionsGivePicturesAndTemplatesForEachPlace) {
    using SpriteType = GameItems::ObjectModel::GameItem::LocalisableSpriteType;
    using TemplateType = GameItems::ObjectModel::GameItem::LocalisableTemplateType;
    // Two sprite entries share a type to show which one wins, and the third has no "Asset", so it
    // must be reported without spoiling the others.
    Define(1, R"("LocalisableSpriteEntries": [
        {"Type": 1, "Name": "Menu", "Asset": {"Default": "Pictures/Cat",
            "LocalisedObjects": [{"Language": "German", "Object": "Pictures/Katze"}]}},
        {"Type": 1, "Name": "Second menu", "Asset": {"Default": "Pictures/Other"}},
        {"Type": 2, "Name": "Broken"}],
      "LocalisableTemplateEntries": [{"Type": 3, "Name": "Unlock", "Asset": {"Default": "Unlock/Cat"}}])");
    Engine::LogCapture log;
    const Level& level = *StartWithLevels(1).GetItem(1);
    EXPECT_TRUE(log.Contains("an entry of \"LocalisableSpriteEntries\" has no usable \"Asset\""));
    EXPECT_EQ(level.GetSprite("Menu"), std::optional<std::string>("Pictures/Cat"));
    EXPECT_EQ(level.GetSprite(SpriteType::SelectionMenu),
              std::optional<std::string>("Pictures/Cat"))
        << "the first entry for the place";
    EXPECT_EQ(level.GetSprite("Menu", "German"), std::optional<std::string>("Pictures/Katze"));
    // This entry has no German object, so asking for that language gives its default.
    EXPECT_EQ(level.GetSprite("Second menu", "German"),
              std::optional<std::string>("Pictures/Other"));
    EXPECT_EQ(level.GetSprite(SpriteType::InGame), std::nullopt);
    EXPECT_EQ(level.GetTemplate(TemplateType::UnlockWindow),
              std::optional<std::string>("Unlock/Cat"));
    // Sprites and templates are looked up separately: "Menu" names a sprite entry and is therefore
    // unknown as a template.
    EXPECT_EQ(level.GetTemplate("Menu"), std::nullopt);
}

class GenericGameItemManagerTest : public GameTest {};

// Here the items come from a component in a scene file, whose settings fill each item:
// "CoinsToUnlock" becomes the item's ValueToUnlock.
TEST_F(GenericGameItemManagerTest, BuildsItsItemsWhenAskedTo) {
    using Velmora::GameStructure::GenericGameItems::Components::GenericGameItemManager;
    content.Write("Scenes/Start.json", R"({"name": "Start", "children": [
        {"name": "GameManager", "components": [{"type": "GameManager"}]},
        {"name": "Collectables", "components": [{"type": "GenericGameItemManager",
            "AutoCreateItems": true, "NumberOfItems": 4, "UnlockMode": 2, "CoinsToUnlock": 15}]},
        {"name": "Nothing", "components": []}]})");
    world->LoadScene("Start");
    GenericGameItemManager* holder = GenericGameItemManager::Instance();
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(holder->GenericGameItems);
    const auto& items = holder->GenericGameItems->Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[1]->ValueToUnlock, 15);
    // Items are numbered from 1, so the one at index 0 has the number 1 in its key.
    EXPECT_EQ(items[0]->PlayerKey("IsU"), "P0.GGI1.IsU");
    EXPECT_EQ(StoredInt("P0.GGI1.IsU"), 1) << "the first item starts unlocked";
    EXPECT_TRUE(holder->Owner().IsPersistent());
}

}  // namespace
}  // namespace VelmoraTest
