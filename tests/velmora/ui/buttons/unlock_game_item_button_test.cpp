/*
 * Drives the button that sells a random or the next level for coins, through real dialogs and the
 * real preferences file. A test sets the purse and the unlocked levels, adds a button, clicks it
 * and closes the dialog. It then compares coins, unlocked state, announcements, analytics and
 * stored settings. The order matters: the button reads its failed attempts when it is created, and
 * payment and unlocking of a new level happen when the dialog closes, not on the click.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/data_folder.h"
#include "platform/engine/rendering/animator.h"
#include "platform/engine/ui/button.h"
#include "platform/services/program_services.h"
#include "tests/support/recording_analytics.h"
#include "tests/velmora/ui/dialog_fixture.h"
#include "velmora/game_structure/levels/components/unlock_level_button.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/preferences/preferences_factory.h"

namespace VelmoraTest {
namespace {

using Velmora::GameStructure::LevelItemManager;
using Velmora::GameStructure::Levels::Components::UnlockLevelButton;
using Velmora::GameStructure::Levels::ObjectModel::Level;
using UnlockMode = UnlockLevelButton::UnlockModeType;
using Prefs = Velmora::Preferences::PreferencesFactory;

constexpr int kPrice = 10;

// Levels 1 to 4 priced 10 coins (level 1 is free from the start), an unlock button for them
// with an animation of its own, and every level the manager announces as unlocked.
class UnlockButton : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Replaces the game's levels after the base set-up, so the tests know the exact numbers
        // and prices. The callback has to be attached to this new manager, not to the one it
        // replaces.
        game->Levels = std::make_shared<LevelItemManager>();
        game->Levels->Load(1, 4, kPrice, false);
        game->Levels->Unlocked = [this](Level* level) { announced.push_back(level->Number()); };
        world->Service<ProgramServices>().UseAnalytics(&analytics);
    }

    // The object stays inactive until the button, animator and settings are in place, because the
    // unlock component may look for them and read its settings on waking. The default limit is
    // high enough that failed attempts play no part unless a test asks for it.
    void AddButton(UnlockMode mode, int maxFailedUnlocks = 999) {
        Engine::GameObject& object = world->CreateObject("UnlockButton");
        object.SetActive(false);
        button = &object.AddComponent<Engine::Button>();
        animation = &object.AddComponent<Engine::Animator>();
        unlock = &object.AddComponent<UnlockLevelButton>();
        unlock->UnlockMode = mode;
        unlock->MaxFailedUnlocks = maxFailedUnlocks;
        object.SetActive(true);
        // One frame lets the component start and set the button's first state.
        Frames(1);
    }
    void UnlockLevels(std::initializer_list<int> numbers) const {
        for (int number : numbers) {
            Level* level = game->Levels->GetItem(number);
            // Marks the unlock animation as shown too, so that these levels count as unlocked long
            // ago and not as news still to be presented.
            level->IsUnlocked = level->IsUnlockedAnimationShown = true;
            level->UpdatePlayerPrefs();
        }
    }
    [[nodiscard]] Velmora::GameStructure::PlayerItem& Player() const { return *game->Player(); }
    // Finds the dialog by searching the scene, inactive objects included, because the click does
    // not return it. Gives null when none is shown and also when several are, so a test cannot go
    // on with the wrong one.
    [[nodiscard]] DialogInstance* OpenDialog() const {
        std::vector<DialogInstance*> open;
        for (DialogInstance* dialog :
             world->FindComponents<DialogInstance>(Engine::Inactive::Include))
            if (dialog->IsShown) open.push_back(dialog);
        return open.size() == 1 ? open.front() : nullptr;
    }
    // A click, the dialog it opens, and its OK button; the dialog it showed.
    struct Draw {
        std::string text;
        std::vector<std::string> buttons;
    };
    Draw ClickAndClose() {
        button->OnClick().Invoke();
        DialogInstance* dialog = OpenDialog();
        if (dialog == nullptr) throw std::runtime_error("the click opened no dialog");
        // Text and buttons are copied before Done, since the dialog may be gone once it has
        // settled.
        Draw draw{TextOf(*dialog, "ph_Text"), ShownButtons(*dialog)};
        dialog->Done();
        // Waits for the closing to finish, so that payment, unlocking and saving are complete when
        // the caller checks them.
        Settle();
        return draw;
    }
    [[nodiscard]] static int StoredFailedAttempts() {
        // Reads the stored setting of player 0, not the component's own counter, and so shows that
        // the count was written.
        return Prefs::GetInt("P0.Level.FailedUnlockAttempts", 0);
    }
    [[nodiscard]] std::string FileText() const {
        // The fallback text cannot match an expected entry, so a missing file fails the check and
        // shows up in its message.
        return Engine::ReadWholeFile(data.Path() / "playerprefs.json").value_or("<no file>");
    }

    Engine::Button* button = nullptr;
    Engine::Animator* animation = nullptr;
    UnlockLevelButton* unlock = nullptr;
    std::vector<int> announced;
    TestSupport::RecordingAnalytics analytics;
};

TEST_F(UnlockButton,
       RandomAllDrawsUnlockedItemsUntilTheFailedAttemptsReachTheLimitAndEachDrawCosts) {
    // With level 1 free and 2 to 4 unlocked here, each random draw must hit an unlocked level,
    // which makes the outcome certain. The purse goes from 100 to 90 to 80 while the attempts rise
    // to the limit of 2. The third click then finds nothing to draw and charges nothing.
    UnlockLevels({2, 3, 4});
    Player().SetCoins(100);
    AddButton(UnlockMode::RandomAll, 2);

    const std::string existing = *Store::Get("Level.Unlock.Existing.Text1");
    EXPECT_EQ(ClickAndClose().text, existing);
    EXPECT_EQ(Player().Coins(), 100 - kPrice) << "an item already unlocked still costs its price";
    EXPECT_EQ(StoredFailedAttempts(), 1);
    EXPECT_EQ(ClickAndClose().text, existing);
    EXPECT_EQ(Player().Coins(), 100 - 2 * kPrice);
    EXPECT_EQ(StoredFailedAttempts(), 2);

    // At the limit only locked items may be drawn, and there are none.
    EXPECT_EQ(ClickAndClose().text, UnlockLevelButton::kAllUnlockedText);
    EXPECT_EQ(Player().Coins(), 100 - 2 * kPrice);
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(analytics.events.empty()) << "only new items are reported";
    EXPECT_EQ(manager->Count, 0) << "every dialog closed";
}

TEST_F(UnlockButton, ANewItemIsUnlockedAndPaidWhenTheDialogClosesAndResetsTheFailedAttempts) {
    UnlockLevels({2, 3});
    // Has to be set before the button is added, because the count is read on creation.
    game->GetPlayer()->SetSetting("Level.FailedUnlockAttempts", 5, 0);
    Player().SetCoins(25);
    // Level 4 is the only one still locked, so the random choice has a single possible result.
    AddButton(UnlockMode::RandomLocked);
    EXPECT_EQ(unlock->FailedUnlockAttempts(), 5) << "read from the player's setting when created";

    button->OnClick().Invoke();
    DialogInstance* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(*dialog, "ph_Title"), *Store::Get("Level.Unlock.Title"));
    EXPECT_EQ(TextOf(*dialog, "ph_Text"), *Store::Get("Level.Unlock.New.Text1"));
    EXPECT_EQ(ShownButtons(*dialog), std::vector<std::string>{"OkButton"});
    // Zero attempts are stored as no entry at all, so the test looks for the absence of the key.
    // The reset does not wait for the dialog to close, unlike the payment.
    EXPECT_FALSE(Prefs::HasKey("P0.Level.FailedUnlockAttempts"))
        << "a new item resets the count at once";
    EXPECT_EQ(Player().Coins(), 25) << "nothing is paid while the dialog is open";
    EXPECT_FALSE(game->Levels->GetItem(4)->IsUnlocked);

    dialog->Done();
    Settle();
    EXPECT_EQ(Player().Coins(), 25 - kPrice);
    EXPECT_TRUE(game->Levels->GetItem(4)->IsUnlocked)
        << "unlocked even though no button of level 4 is there to listen";
    // The unlocked state must be in the preferences too, not just in the level object, or it would
    // be lost with the next start.
    EXPECT_EQ(Prefs::GetInt("P0.L4.IsU", 0), 1);
    EXPECT_EQ(announced, std::vector<int>{4});
    EXPECT_EQ(analytics.events,
              (std::vector<TestSupport::RecordingAnalytics::Reported>{
                  {"Level.Unlock", {{"number", 4}, {"timesplayed", game->TimesGamePlayed}}, {}}}));
    // 25 coins less the price of 10. The text of the file is searched, because the player object
    // alone would not show that the change was saved.
    EXPECT_NE(FileText().find("\"P0.TotalCoins\":15"), std::string::npos)
        << "the payment reached the file";
}

TEST_F(UnlockButton, ContentWithItsOwnButtonsHidesTheDialogButtons) {
    Player().SetCoins(kPrice);
    AddButton(UnlockMode::NextLocked);
    // Set after the button is already active, so the component has to read it at the click and not
    // on creation.
    unlock->ContentShowsButtons = true;
    EXPECT_TRUE(ClickAndClose().buttons.empty());
    // Level 1 is unlocked from the start, so the first locked one is level 2. The purse holds
    // exactly the price, which is enough.
    EXPECT_EQ(announced, std::vector<int>{2}) << "NextLocked draws the first locked level";
}

TEST_F(UnlockButton, NothingToDrawSaysSoAndCostsNothing) {
    struct Case {
        const char* what;
        UnlockMode mode;
        int coins;
        bool everyLevelUnlocked;
    };
    const Case cases[] = {
        {"next locked, all unlocked", UnlockMode::NextLocked, 100, true},
        {"random locked, all unlocked", UnlockMode::RandomLocked, 100, true},
        {"next locked, too few coins", UnlockMode::NextLocked, kPrice - 1, false},
        {"random all, too few coins", UnlockMode::RandomAll, kPrice - 1, false},
    };
    for (const Case& c : cases) {
        if (c.everyLevelUnlocked) UnlockLevels({2, 3, 4});
        Player().SetCoins(c.coins);
        AddButton(c.mode);
        const Draw draw = ClickAndClose();
        EXPECT_EQ(draw.text, UnlockLevelButton::kAllUnlockedText) << c.what;
        EXPECT_EQ(draw.buttons, std::vector<std::string>{"OkButton"}) << c.what;
        // Compared with the purse before the click, so a dialog that charged for nothing would be
        // noticed.
        EXPECT_EQ(Player().Coins(), c.coins) << c.what;
        // Removes this round's button, so the next one is tested without a second button in the
        // scene.
        world->Destroy(unlock->Owner());
    }
    EXPECT_TRUE(announced.empty());
}

TEST_F(UnlockButton, IsInteractableAndAnimatedOnlyWhileAnUnlockIsAffordable) {
    struct Case {
        const char* what;
        UnlockMode mode;
        int coins;
        bool affordable;
    };
    // The purse values lie on either side of the price: 9 coins must disable the button and 10
    // must enable it, which pins the comparison as at least the price.
    const Case cases[] = {
        {"random all, one coin short", UnlockMode::RandomAll, kPrice - 1, false},
        {"random all, just enough", UnlockMode::RandomAll, kPrice, true},
        {"random locked, just enough", UnlockMode::RandomLocked, kPrice, true},
        {"next locked, one coin short", UnlockMode::NextLocked, kPrice - 1, false},
        {"next locked, just enough", UnlockMode::NextLocked, kPrice, true},
    };
    for (const Case& c : cases) {
        Player().SetCoins(c.coins);
        AddButton(c.mode);
        Frames(1);
        EXPECT_EQ(button->Interactable(), c.affordable) << c.what;
        // The animation has to follow the same rule as the button, or it would draw attention to a
        // button that does nothing.
        EXPECT_EQ(animation->Enabled(), c.affordable) << c.what;
        world->Destroy(unlock->Owner());
    }

    // The rule follows the purse and the levels frame by frame.
    Player().SetCoins(kPrice - 1);
    AddButton(UnlockMode::RandomAll);
    Frames(1);
    EXPECT_FALSE(button->Interactable());
    Player().SetCoins(kPrice);
    Frames(1);
    EXPECT_TRUE(button->Interactable());
    // The purse still holds the full price here, so the button must turn off because of the levels
    // alone.
    UnlockLevels({2, 3, 4});
    Frames(1);
    EXPECT_FALSE(button->Interactable()) << "nothing is left to unlock";
    EXPECT_FALSE(animation->Enabled());
}

}  // namespace
}  // namespace VelmoraTest
