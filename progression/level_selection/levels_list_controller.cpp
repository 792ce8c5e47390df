/*
 * Sets up the level selection scene and times what appears in it. Start first lets the level list
 * grow, then adds the missing pages, and only then starts the routine that turns to the selected
 * level's page. The waiting coins and the rating prompt follow in routines with delays of their
 * own. Level buttons also come here, through a static call, for the interstitial before a level.
 */
#include "progression/level_selection/levels_list_controller.h"

#include "platform/engine/log.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "progression/level_selection/create_custom_level_buttons.h"
#include "progression/level_selection/custom_scroll_snap.h"
#include "progression/level_selection/rating_prompt.h"
#include "progression/levels/level_controller.h"
#include "progression/lives/lifes_controller.h"
#include "progression/market/add_coins_animated.h"
#include "velmora/game_structure/banner_height.h"
#include "velmora/game_structure/constants.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/levels/selected_level.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/preferences/preferences_factory.h"

using Velmora::GameStructure::GameManager;
using Velmora::Preferences::PreferencesFactory;

namespace {

// Moves the lower edge only and ignores a missing object, so a scene may lack either container.
void SetBottomOffset(Engine::GameObject* object, float bottom) {
    if (object != nullptr) object->AddRect().offsetMin.y = bottom;
}

}  // namespace

void LevelsListController::ShowInterstitialOnScene() {
    const LevelsListController* controller = Instance();
    const GameManager* game = GameManager::Instance();
    // Without this scene's controller there is no world to take the advertising service from.
    if (controller == nullptr || game == nullptr) return;
    // A new player is left in peace; later every few level choices (counted before this one).
    if (game->TimesLevelsPlayed < InterstitialAfterLevelsPlayed) return;
    // The caller counts its click afterwards, so one is added here: 5 stored clicks make this the
    // sixth, and 6 % 3 == 0 lets it through.
    const int choices = PreferencesFactory::GetInt(Constants::KeyCountSelectLevelClicks, 0) + 1;
    if (choices % InterstitialEveryChoices != 0) return;
    if (auto* ads = controller->GetWorld().Service<ProgramServices>().InterstitialAds())
        ads->ShowInterstitial();
}

void LevelsListController::StartGame() {
    GameManager::LoadSceneWithTransitions(GameScene);
}

void LevelsListController::Start() {
    // Has to precede the Refresh below, which makes pages only for the levels listed by then.
    if (LevelController::NeedToGenerateMoreLevels()) LevelController::GenerateMoreLevels();

    Engine::World& world = GetWorld();
    Engine::GameObject* scrollView = world.Find("ScrollView");
    container_ = world.Find("Container");
    // The settings container is looked up among inactive objects too.
    settingsContainer_ = world.Find("SettingsContainer", Engine::Inactive::Include);
    if (scrollView != nullptr) {
        if (auto* builder = scrollView->GetComponentInChildren<CreateCustomLevelButtons>())
            builder->Refresh(true);
        if (auto* view = scrollView->GetComponent<CustomHorizontalScrollSnap>())
            StartRoutine(ShowSelectedPage(*view));
    } else {
        Engine::Log().warn("LevelsListController: the scene has no \"ScrollView\"");
    }

    const Engine::Screen& screen = world.GetScreen();
    // The settings reach down to the bottom edge; only the level pages make room for the banner.
    SetBottomOffset(settingsContainer_.Get(), 0.0f);
    SetBannerHeight(
        static_cast<float>(Velmora::GameStructure::BannerHeight(screen.Height(), screen.Dpi())));

    if (LifesController* lives = LifesController::Instance()) lives->StartLifesCountdown();
    // The pages were made above, so a pack opened here may already have its overlay.
    if (LevelController* levels = LevelController::Instance()) levels->CheckAndUnlockPacks();
    // Both routines wait before they act, so the rest of Start is done first: the coins come after
    // half a second, the prompt after two.
    StartRoutine(HandOutWaitingCoins());
    StartRoutine(ShowRatingPrompt());
    // A level's tune gives way to the menus' own.
    if (auto* manager = Velmora::GameStructure::GameManager::Instance())
        manager->ResetDefaultSound();
    world.Service<ProgramServices>().Analytics().ScreenView("Levels", "Screen");
}

Engine::Routine LevelsListController::ShowSelectedPage(
    Engine::Ref<CustomHorizontalScrollSnap> view) {
    // Once the view has started, which puts it on its starting page.
    co_await Engine::EndOfFrame{};
    const auto* selected = Velmora::GameStructure::Levels::SelectedLevel();
    // The view is held by reference and tested again, as it may have gone during the wait.
    if (selected == nullptr || !view) co_return;
    // Packs count from 1 and pages from 0, so pack 3 is page 2.
    view->GoToPage(LevelController::PackNumberForLevel(selected->Number()) - 1, false);
}

void LevelsListController::SetBannerHeight(float pixels) {
    SetBottomOffset(container_.Get(), PixelsToReference(pixels));
}

// Offsets are in the canvas's reference units, not screen pixels: at a scale factor of 2, a banner
// of 100 pixels takes 50 units. Without a canvas the scale is 1, and a scale of 0 returns the
// pixels unchanged instead of dividing by it.
float LevelsListController::PixelsToReference(float pixels) const {
    const Engine::Canvas* canvas = container_ ? Engine::Canvas::RootOf(*container_) : nullptr;
    const Engine::Screen& screen = GetWorld().GetScreen();
    const float scale = canvas != nullptr
                            ? canvas->ScaleFactor({static_cast<float>(screen.Width()),
                                                   static_cast<float>(screen.Height())})
                            : 1.0f;
    return scale > 0.0f ? pixels / scale : pixels;
}

Engine::Routine LevelsListController::ShowRatingPrompt() {
    co_await Engine::WaitSeconds{RatingPromptDelay};
    auto& prompt = GetWorld().Service<RatingPrompt>();
    if (prompt.IsInitialised()) prompt.ShowIfDue();
}

Engine::Routine LevelsListController::HandOutWaitingCoins() {
    // Until the wait is over the stored coins are untouched.
    co_await Engine::WaitSeconds{DailyCoinsDelay};
    const int coins = PreferencesFactory::GetInt(Constants::KeyDailyLoginBonusCoins, 0);
    if (coins <= 0) co_return;
    // The key goes before the coins are handed out, so a second run finds nothing and cannot pay
    // them again.
    PreferencesFactory::DeleteKey(Constants::KeyDailyLoginBonusCoins);
    // Exactly one way is taken: the callback if set, else the scene's animation, else the player
    // directly. Paying by two of them would count the coins twice.
    if (HandOutDailyCoins) {
        HandOutDailyCoins(coins);
    } else if (AddCoinsAnimated* flight = GetWorld().FindComponent<AddCoinsAnimated>()) {
        // From the middle of the screen into the counter; the flight adds them.
        flight->AnimateCoinsAdding(coins, {});
    } else if (const GameManager* game = GameManager::Instance();
               game != nullptr && game->Player() != nullptr) {
        game->Player()->AddCoins(coins);
        // Writes the player's new balance to the preferences before the Save below.
        game->Player()->UpdatePlayerPrefs();
    }
    // Saves the removal of the key whichever way the coins went.
    PreferencesFactory::Save();
}
