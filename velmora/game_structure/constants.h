/*
 * Gathers compile-time strings and numbers as static members of one struct, so they are read
 * without an instance and cannot change at run time. The preference strings name saved values:
 * changing the text of one leaves what was stored under the old text unread, while renaming only
 * the C++ identifier does not. The daily bonus table counts from index 0, so day 1 reads element 0
 * (50 coins) and day 7 reads element 6 (500 coins); a day number has to be reduced by one and kept
 * within 1 to 7 before it is used as an index.
 */
#pragma once
// The game's preference key names and tuning numbers, shared by every part that reads or
// writes them.
#include <array>
#include <string_view>

struct Constants {
    // Preference keys of the game's document (unless marked as the engine's own).
    static constexpr std::string_view KeyFirstAppStartDate = "FirstAppStartDate";
    static constexpr std::string_view KeyLastAppStartDate = "LastAppStartDate";
    static constexpr std::string_view KeyTimesAppStarted = "TimesAppStarted";
    static constexpr std::string_view KeyNumberOfAdditionalCreatedLevels =
        "NumberOfAdditionalCreatedLevels";
    static constexpr std::string_view KeyNotificationsAllowed = "NotificationsAllowed";
    static constexpr std::string_view KeyShowBannerOnMainMenuScreen = "ShowBannerOnMainMenuScreen";
    static constexpr std::string_view KeyCountNextLevelClicks = "CountNextLevelClicks";
    static constexpr std::string_view KeyCountCloseLevelClicks = "CountCloseLevelClicks";
    static constexpr std::string_view KeyCountRetryLevelClicks = "CountRetryLevelClicks";
    static constexpr std::string_view KeyCountMainMenuClicks = "CountMainMenuClicks";
    static constexpr std::string_view KeyCountMainMenuColdStart = "CountMainMenuColdStart";
    static constexpr std::string_view KeyCountLeaderboardClicks = "CountLeaderboardClicks";
    static constexpr std::string_view KeyCountSelectLevelClicks = "CountSelectLevelClicks";
    static constexpr std::string_view KeyTutorialMenuShow = "TutorialMenuShow";
    static constexpr std::string_view KeyDateLastFreePrizeTake = "DateLastFreePrizeTake";
    static constexpr std::string_view KeyFreePrizeTakeDaysInRow = "FreePrizeTakeDaysInRow";
    // This is the name of a stored value; the coin amounts themselves are in the DailyBonusCoins
    // table.
    static constexpr std::string_view KeyDailyLoginBonusCoins = "DailyLoginBonusCoins";
    static constexpr std::string_view KeyUnlockedPacks = "UnlockedPacks";
    static constexpr std::string_view KeyFreeCoinsAvailable = "FreeCoinsAvailable";
    static constexpr std::string_view KeyFreeLivesDateTime = "FreeLivesDateTime";
    static constexpr std::string_view KeyFreeLivesTodayCount = "FreeLivesTodayCount";
    // The stored text has a dot and its own spelling, unlike the identifier. Keep it exactly as it
    // is, or values already saved under it are no longer found.
    static constexpr std::string_view KeyLifesDateOfLoose = "Lifes.DateOfLoose";
    static constexpr std::string_view KeyLivesNotificationDate = "LivesNotificationDate";
    static constexpr std::string_view KeyNoNotificationPermissionDate =
        "NoNotificationPermissionDate";
    static constexpr std::string_view KeyInviteLastDate = "InviteLastDate";
    static constexpr std::string_view KeyInvitesTotal = "InvitesTotal";
    static constexpr std::string_view KeyInviteBalloonShowedDate = "InviteBalloonShowedDate";
    static constexpr std::string_view KeyAskFriendsLastDate = "AskFriendsLastDate";
    static constexpr std::string_view KeyAskFriendsTotal = "AskFriendsTotal";
    static constexpr std::string_view KeyFacebookConnected = "FacebookConnected";
    // In the engine's preferences.
    static constexpr std::string_view KeyRedirectAfterSignIn = "RedirectAfterSignIn";
    static constexpr std::string_view KeyRedirectAfterSignUp = "RedirectAfterSignUp";
    static constexpr std::string_view KeyManualChangedLanguage = "ManualChangedLanguage";

    // The signed-in account.
    static constexpr std::string_view ProfileAvatar = "ProfileAvatar";
    // The profile names lack the Key prefix but are strings like the keys above, so their text
    // needs the same care when it is changed.
    static constexpr std::string_view ProfileUsername = "ProfileUsername";
    static constexpr std::string_view ProfileUserId = "ProfileUserId";
    static constexpr std::string_view ProfileEmail = "ProfileEmail";
    static constexpr std::string_view ProfileFBUserId = "ProfileFBUserId";
    static constexpr std::string_view ProfileAnonymousUserId = "ProfileAnonymousUserId";

    // Coins for day 1 to day 7 of daily prizes in a row.
    static constexpr std::array<int, 7> DailyBonusCoins{50, 100, 150, 200, 250, 300, 500};
    static constexpr int InviteAwardCoins = 2700;
    static constexpr int InviteMaxPerDay = 1;
    static constexpr int FreeCoinsDaily = 20;
    static constexpr int AskFriendsCoins = 0;
    static constexpr bool AskFriendsBoosters = true;
    static constexpr int AskFriendsPerDay = 4;
    // An integer despite its prefix: it cannot be passed where the string keys are expected.
    static constexpr int KeyRedirectLeaderboard = 1;

    // Local notification ids; the last two start numbered series.
    static constexpr int NotificationPrizeAvailable = 1;
    // The ids from 1 to 6 are all different. A new one must not reuse a number, since an id is
    // what tells one notification from another.
    static constexpr int NotificationPrizeAvailableAfter3Days = 2;
    static constexpr int NotificationAppStart = 3;
    static constexpr int NotificationAppStart10Days = 4;
    static constexpr int NotificationAppStart30Days = 5;
    static constexpr int NotificationPlayerLivesFull = 6;
    // Ids counted up from here have room for 1000 entries, 1000 to 1999, before they run into the
    // series that starts at 2000.
    static constexpr int NotificationDailyStart = 1000;
    // The highest base in this list, so counting up from it meets no other id defined here; a
    // further series needs a base clear of both.
    static constexpr int NotificationPrizeAvailableStart = 2000;

    static constexpr float DefaultAudioVolume = 0.25f;
};
