/*
 * Connects names used in scene data with the C++ classes of the shell, from menus and settings to
 * accounts, tutorial, leaderboard and social dialogs. One function makes a single pass over the
 * registry it is given and keeps no state of its own. Each entry pairs a class, which the compiler
 * checks, with a text, which it doesn't, so a misspelt name still builds.
 */
#include "shell/register_shell.h"

#include "platform/engine/component_registry.h"
#include "shell/accounts/account_dialogs.h"
#include "shell/accounts/enable_on_user_logged.h"
#include "shell/accounts/user_handler.h"
#include "shell/advertising/ad_manager.h"
#include "shell/advertising/advertising_buttons.h"
#include "shell/contact/contact_controller.h"
#include "shell/game_manager/custom_game_manager.h"
#include "shell/leaderboard/friends_populate.h"
#include "shell/leaderboard/leaderboard_controller.h"
#include "shell/leaderboard/scroll_rows.h"
#include "shell/leaderboard/spinner.h"
#include "shell/menu/custom_rate_box.h"
#include "shell/menu/language_controller.h"
#include "shell/menu/menu_buttons.h"
#include "shell/menu/menu_controller.h"
#include "shell/menu/settings_container.h"
#include "shell/reachability/reachability.h"
#include "shell/social/ask_friends/ask_friends_helper.h"
#include "shell/social/awards/awards_controller.h"
#include "shell/social/invite/invite_controller.h"
#include "shell/social/messages/messages_controller.h"
#include "shell/social/messages/messages_periodic_check.h"
#include "shell/tutorial/tutorial_continue_button.h"
#include "shell/tutorial/tutorial_controller.h"
#include "shell/update/update_checker.h"

// A new shell component needs its header included above and a line here. The text has to match the
// class name letter for letter, and renaming a class means changing its text as well as any scene
// data that uses the old name.
void RegisterShellComponents(Engine::ComponentRegistry& registry) {
    registry.Register<CustomGameManager>("CustomGameManager");
    registry.Register<MenuController>("MenuController");
    registry.Register<CustomRateBox>("CustomRateBox");
    registry.Register<MenuButton>("MenuButton");
    // The text equals the class's own TypeNameFull; the two are written separately, so they have
    // to be changed together.
    registry.Register<SettingsContainer>("SettingsContainer");
    registry.Register<SettingsButton>("SettingsButton");
    registry.Register<OnSettingsButtonClicked>("OnSettingsButtonClicked");
    registry.Register<OnSettingsMainMenuClicked>("OnSettingsMainMenuClicked");
    registry.Register<LanguageController>("LanguageController");
    registry.Register<OnButtonClickChangeLanguage>("OnButtonClickChangeLanguage");
    registry.Register<LanguageIcon>("LanguageIcon");
    registry.Register<Loading>("Loading");
    registry.Register<TutorialController>("TutorialController");
    registry.Register<TutorialContinueButton>("TutorialContinueButton");
    // The capitals belong to the name: "AdManager" would be a different text.
    registry.Register<ADManager>("ADManager");
    registry.Register<OnButtonClickWatchAdvertForCoins>("OnButtonClickWatchAdvertForCoins");
    registry.Register<Win>("Win");
    registry.Register<Reachability>("Reachability");
    registry.Register<ContactController>("ContactController");
    registry.Register<UpdateChecker>("UpdateChecker");
    // Needs no Reachability object beside it in the scene, as it then asks the program's services
    // directly.
    registry.Register<EnableIfInternetAvailable>("EnableIfInternetAvailable");
    registry.Register<LeaderboardController>("LeaderboardController");
    registry.Register<FriendsPopulate>("FriendsPopulate");
    registry.Register<Spinner>("Spinner");
    registry.Register<ScrollRows>("ScrollRows");
    registry.Register<UserHandler>("UserHandler");
    registry.Register<SignInDialog>("SignInDialog");
    registry.Register<SignUpDialog>("SignUpDialog");
    registry.Register<ForgotPassDialog>("ForgotPassDialog");
    registry.Register<SignOutButton>("SignOutButton");
    registry.Register<EnableOnUserLogged>("EnableOnUserLogged");
    // Only this component of the ask-friends code is listed: AskFriendsHelper is a set of static
    // functions and is never placed on an object.
    registry.Register<ConnectAskFriends>("ConnectAskFriends");
    registry.Register<AwardsController>("AwardsController");
    registry.Register<InviteController>("InviteController");
    registry.Register<OnButtonClickShowInvite>("OnButtonClickShowInvite");
    registry.Register<MessagesController>("MessagesController");
    registry.Register<MessagesPeriodicCheck>("MessagesPeriodicCheck");
    registry.Register<OnButtonClickShowMessages>("OnButtonClickShowMessages");
    registry.Register<OnButtonClickCloseMessages>("OnButtonClickCloseMessages");
}
