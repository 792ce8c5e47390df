/*
 * Draws a level's button and decides what a click on it does. Clicks on locked and unlocked
 * buttons raise one stored counter, which LevelsListController reads to time its interstitials. An
 * unlocked level goes on to the base class only when the player has a life left.
 */
#include "progression/level_selection/custom_level_button.h"

#include <string>

#include "platform/engine/log.h"
#include "progression/boosts/boost_controller.h"
#include "progression/level_selection/levels_list_controller.h"
#include "progression/levels/level_controller.h"
#include "puzzle/level_definition/figure_name.h"
#include "velmora/game_structure/constants.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

using Velmora::Preferences::PreferencesFactory;

void CustomLevelButton::SetupDisplay() {
    LevelButton::SetupDisplay();
    const Level* level = CurrentItem();
    if (level == nullptr) return;
    // A locked level gets an empty text, which clears whatever number the label held.
    SetText(nameText_.Get(), level->IsUnlocked ? std::to_string(level->Number()) : std::string());
    Show(starsWon_, true);
    // The figure is the level's surprise: its name shows only once the level has been solved.
    const bool solved = level->StarsWon() != 0 || level->TimeBest > 0.0f;
    SetText(ChildComponent<Engine::Text>("Figure"),
            solved ? FigureName(CurrentItem()->LoadJsonData()) : std::string());
}

void CustomLevelButton::ClickUnlocked() {
    // Must come before CountClick, because it adds the current click itself: with 2 stored it
    // works with 3 and the advertisement is due. Counted first, the same click would be taken for
    // the fourth.
    LevelsListController::ShowInterstitialOnScene();
    CountClick();
    const auto* player = CurrentPlayer();
    // A missing player is treated like one without lives.
    if (player == nullptr || player->Lives() <= 0) {
        if (BoostController* boosts = BoostController::Instance())
            boosts->NoMoreLife();
        else
            Engine::Log().warn("CustomLevelButton: no boost controller to offer lives");
        return;
    }
    LevelButton::ClickUnlocked();
}

void CustomLevelButton::ClickLocked() {
    CountClick();
    const LevelController* levels = LevelController::Instance();
    const Level* level = CurrentItem();
    if (levels == nullptr || level == nullptr ||
        !levels->PackUnlocked(LevelController::PackNumberForLevel(level->Number())))
        return;
    if (auto* dialogs = Velmora::UI::Dialogs::Components::DialogManager::Instance())
        dialogs->ShowInfo({.TextKey = level->IdentifierBase() + ".Buy.NotEnabled"});
}

void CustomLevelButton::CountClick() {
    // A missing key reads as 0, so the first click stores 1.
    PreferencesFactory::SetInt(
        Constants::KeyCountSelectLevelClicks,
        PreferencesFactory::GetInt(Constants::KeyCountSelectLevelClicks, 0) + 1);
}
