// The game's own tables, read as the game reads them.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/game_resources_folder.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "tests/velmora/localisation/localisation_fixture.h"
#include "velmora/localisation/table_reader.h"

namespace Velmora::Localisation {
namespace {

class LocalisationTablesTest : public LocalisationTest {
protected:
    void SetUp() override {
        LocalisationTest::SetUp();
        const Engine::Resources resources(Engine::GameResourcesFolder());
        // One string serves twice: as the name in the resources folder and as the key in
        // host.resources. "Default/Localisation" is the master and "Localisation" the game's own
        // table.
        for (const char* name : {"Default/Localisation", "Localisation"})
            if (auto text = resources.Text(name)) host.resources[name] = *text;
    }

    // Gathers the numbers of the placeholders in a text as a set, so that order, repetition and
    // number format play no part. For example "{1:00} of {0}, {0}" gives {"0", "1"}, the same as
    // "{0} of {1}".
    static std::set<std::string> Placeholders(const std::string& text) {
        // Group 1 holds the digits; the optional second group takes a format such as ":00", which
        // may not contain braces. "{name}" and "{}" have no digits and do not match. Being static,
        // the expression is compiled once and reused.
        static const std::regex placeholder(R"(\{(\d+)(:[^{}]*)?\})");
        std::set<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
             it != std::sregex_iterator(); ++it)
            found.insert((*it)[1]);
        return found;
    }
};

TEST_F(LocalisationTablesTest, BothTablesReadWithoutAWarning) {
    // Stops here when a table is absent, since loading alone would not tell: without a game table
    // the master is read in its place and the load still succeeds.
    ASSERT_EQ(host.resources.size(), 2u) << "both tables are resources";
    Engine::LogCapture log;
    LocaliseText::LoadDictionary();
    ASSERT_TRUE(LocaliseText::IsLocalisationLoaded());
    // The message after << is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    // The list follows the order in which the headers first name each language, the master's
    // columns before any that the game's table adds. A reordered or new column therefore needs a
    // change here.
    EXPECT_EQ(LocaliseText::Languages(),
              (std::vector<std::string>{"English", "German", "French", "Spanish"}));
    EXPECT_EQ(LocaliseText::Language(), "English");
}

TEST_F(LocalisationTablesTest, EveryKeyHasATextInEveryLanguageWithTheSamePlaceholders) {
    LocaliseText::LoadDictionary();
    const std::vector<std::string>& languages = LocaliseText::Languages();
    for (const auto& [key, texts] : LocaliseText::Localisations()) {
        // A key's list is not lengthened when a later table adds a language, so a key that lacks
        // the new column comes out short. The check also makes it valid to index texts and
        // languages by the same i.
        ASSERT_EQ(texts.size(), languages.size()) << key;
        // The first language sets the standard. Where its text is missing, the empty string stands
        // in, and the loop reports the gap at i = 0.
        const std::set<std::string> expected = Placeholders(texts.front().value_or(""));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // A cell left empty arrives as "" and one that no row wrote as nullopt; both fail.
            // ASSERT ends the test at the first gap, which keeps the dereference below from
            // touching an empty optional.
            ASSERT_TRUE(texts[i].has_value() && !texts[i]->empty()) << key << " " << languages[i];
            // A translation may move or repeat its placeholders, but if the first text holds {0}
            // and {1} and another just {0}, readers of that language would lose a value.
            EXPECT_EQ(Placeholders(*texts[i]), expected) << key << " " << languages[i];
        }
    }
}

// Passes the language with each look-up, so the current language plays no part. No load is written
// out because the first Get brings it about.
TEST_F(LocalisationTablesTest, EachLanguageNamesItselfInItsOwnLanguage) {
    for (const auto& [language, name] :
         std::vector<std::pair<std::string, std::string>>{{"English", "English"},
                                                          {"German", "Deutsch"},
                                                          {"French", "Français"},
                                                          {"Spanish", "Español"}})
        EXPECT_EQ(LocaliseText::Get("Language.LocalisedName", language), name);
}

TEST_F(LocalisationTablesTest, TheGamesTableOverridesTheMaster) {
    LocaliseText::SetAllowedLanguages({"English", "German"});
    LocaliseText::LoadDictionary();
    // Comes after the load, since a language set before it is ignored.
    LocaliseText::SetLanguage("German");
    EXPECT_EQ(LocaliseText::Get("GameFeedback.RateTitle"), "Gefallen dir die Rätsel des Pharaos?");
    EXPECT_EQ(LocaliseText::FormatValues("LevelPack.Text", 20, 40),
              "Du hast 20 Sterne. Sammle 40 Sterne, um dieses Paket freizuschalten.");
    // The 5 comes out as "05", which needs a number format inside the placeholder; a plain {1}
    // would give "29:5".
    EXPECT_EQ(LocaliseText::FormatValues("Lives.NextLifeText", 29, 5), "Nächstes Leben in 29:05");
}

// The keys that the game's screens, dialogs and notifications look up.
TEST_F(LocalisationTablesTest, HoldsEveryKeyTheGameLooksUp) {
    // The list is kept by hand: a newly used key is covered once it is added here. Spelling must
    // match the tables letter for letter, TimeMashine included, since look-up is exact.
    const char* const keys[] = {"Account.EmailEmptyError",
                                "Account.EmailNotFree",
                                "Account.EmailNotValidError",
                                "Account.ForgotPassEmailSuccess",
                                "Account.LoginAttempt",
                                "Account.NoConnection",
                                "Account.PasswordEmptyError",
                                "Account.PasswordsNotEqual",
                                "Account.UserNotExist",
                                "Account.UsernameEmptyError",
                                "Account.UsernameNotValid",
                                "Account.WrongData",
                                "Advertising.Promo.WatchForCoins.Finished",
                                "Awards.Boosts",
                                "Awards.Coins",
                                "Awards.UnlockedLevels",
                                "Boost.BuyLifeSuccess",
                                "Boost.KingTutDescr",
                                "Boost.KingTutName",
                                "Boost.Life",
                                "Boost.LifeDescr",
                                "Boost.ScarabDescr",
                                "Boost.ScarabName",
                                "Boost.SpecialDeal",
                                "Boost.SuccessDescr",
                                "Boost.TimeMashineDescr",
                                "Boost.TimeMashineName",
                                "Boost.WisdomOfThothDescr",
                                "Boost.WisdomOfThothName",
                                "Contact.EmailEmptyError",
                                "Contact.EmailNotValidError",
                                "Contact.Error",
                                "Contact.MessageEmptyError",
                                "Contact.Success",
                                "Contact.UsernameEmptyError",
                                "Contact.UsernameNotValid",
                                "FreePrize.NewPrize",
                                "FreePrize.PushNotification",
                                "FreePrize.PushNotificationDailyBonus",
                                "FreePrize.PushNotificationGuessWhat",
                                "FreePrize.PushNotificationSomeCoins",
                                "FreePrize.PushNotificationNoEmoji",
                                "FreePrize.PushNotificationDailyBonusNoEmoji",
                                "FreePrize.PushNotificationGuessWhatNoEmoji",
                                "FreePrize.PushNotificationSomeCoinsNoEmoji",
                                "FreePrize.Text1",
                                "FreePrize.Text2",
                                "FreePrize.Text3",
                                "FreePrize.Title",
                                "Game.PlusBooster",
                                "Game.QuitLevel",
                                "Game.QuitLevelDescr",
                                "GameFeedback.AssumeLikeOptionalAndroid",
                                "GameFeedback.AssumeLikeOptionaliOS",
                                "GameFeedback.RateTitle",
                                "GeneralMessage.Error.Title",
                                "GeneralMessage.Info.Title",
                                "GeneralMessage.NoInternet",
                                "Invite.AwardText",
                                "Invite.AwardTextCoinsOnly",
                                "Invite.CopyLinkText",
                                "Invite.CopyLinkTitle",
                                "Language.LocalisedName",
                                "LevelCompleted.Awesome",
                                "LevelCompleted.Bummer",
                                "LevelCompleted.Completed",
                                "LevelCompleted.Done",
                                "LevelCompleted.Fine",
                                "LevelCompleted.Good",
                                "LevelCompleted.Great",
                                "LevelCompleted.LevelName",
                                "LevelCompleted.Nice",
                                "LevelCompleted.OK",
                                "LevelCompleted.OhNo",
                                "LevelCompleted.Perfect",
                                "LevelCompleted.Time",
                                "LevelCompleted.TooSlow",
                                "LevelPack.Text",
                                "Lives.NextLifeText",
                                "Messages.AskLifeText",
                                "Messages.AskLifeTitle",
                                "Messages.SendLifeText",
                                "Messages.SendLifeTitle",
                                "NoMoreLives.LifeAdded",
                                "NoMoreLives.Success",
                                "Notifications.FallInLove",
                                "Notifications.FreeCoins",
                                "Notifications.HaventSeen",
                                "Notifications.HelpBecomeBoy",
                                "Notifications.HighIQ",
                                "Notifications.LivesFullNoEmoji",
                                "Notifications.NotPlayingRecently",
                                "Notifications.PlayAtNight",
                                "Notifications.PredictFuture",
                                "Ratebox.FirstTextNoEmoji",
                                "Ratebox.SecondTextNoEmoji",
                                "Ratebox.ThirdTextNoEmoji",
                                "Text.Coins",
                                "Text.FacebookConnectedFails",
                                "Text.FacebookConnectedSuccess",
                                "Text.Info",
                                "Text.Logout",
                                "Text.NumberCoins",
                                "Text.Success",
                                "Text.Sure",
                                "Tutorial.AlmostBoy",
                                "Tutorial.Bonuses",
                                "Tutorial.BoostPyramid",
                                "Tutorial.BoostRa",
                                "Tutorial.BoostScarab",
                                "Tutorial.BoostTimeMachine",
                                "Tutorial.CorrectPosition",
                                "Tutorial.DragPiece",
                                "Tutorial.GettingHarder",
                                "Tutorial.ItsWorking",
                                "Tutorial.Princess",
                                "Tutorial.RealBoy",
                                "Tutorial.RotatePiece",
                                "Tutorial.ThankYou",
                                "Tutorial.TimerIndicator"};
    // EXPECT rather than ASSERT lets the loop run on, so one run names all the missing keys.
    for (const char* key : keys) EXPECT_TRUE(LocaliseText::Exists(key)) << key;
}

// The loader lets a later row of one table replace an earlier one without a word, so a key
// written twice in a table would hide the first row's texts; only the game's table over the
// master's is meant to override.
TEST_F(LocalisationTablesTest, NoTableHoldsAKeyTwice) {
    // Reads the raw rows with ReadTableRows, because the loaded dictionary has already merged the
    // repeated ones.
    for (const auto& [name, text] : host.resources) {
        // A new set for each table, so a key that stands in both, which is how the game overrides
        // the master, is no duplicate.
        std::set<std::string> seen;
        for (const TableRow& row : ReadTableRows(text)) {
            // A row such as ",x" has an empty key, so several of them may stand in one table. The
            // test for an empty row comes first because front() needs a cell.
            if (row.empty() || row.front().empty()) continue;
            EXPECT_TRUE(seen.insert(row.front()).second) << name << ": " << row.front();
        }
        // The header's own first cell is counted as a key, so more than 1 means at least one
        // further row with a key. This keeps an empty table from passing with nothing compared.
        EXPECT_GT(seen.size(), 1u) << name;
    }
}

}  // namespace
}  // namespace Velmora::Localisation
