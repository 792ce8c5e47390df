/*
 * Opens the main menu, decides from a stored flag whether this is a cold start or a return, and
 * leads on to the level selection. Start finds the objects first, since the banner offsets are
 * applied to them. Play either loads the levels at once or runs the tutorial step, whose end then
 * loads them.
 */
#include "shell/menu/menu_controller.h"

#include "platform/engine/screen.h"
#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "progression/free_prize/custom_free_prize_manager.h"
#include "shell/menu/settings_container.h"
#include "velmora/game_structure/banner_height.h"
#include "velmora/game_structure/constants.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/preferences/preferences_factory.h"

namespace {

using Velmora::GameStructure::GameManager;
using Velmora::Preferences::PreferencesFactory;

void SetBottomOffset(const Engine::Ref<Engine::GameObject>& object, float bottom) {
    // Sets the offset instead of adding to it, so repeated calls do not pile up.
    if (object) object->AddRect().offsetMin.y = bottom;
}

void Increment(std::string_view key) {
    PreferencesFactory::SetInt(key, PreferencesFactory::GetInt(key, 0) + 1);
}

}  // namespace

float BannerRoom(int screenHeight, float dotsPerInch) {
    // The fallback serves the scale only; BannerHeight still gets the value as reported. A banner
    // of 50 at 320 dots per inch needs 50 * 2 = 100.
    const float dpi = dotsPerInch > 0.0f ? dotsPerInch : Engine::Screen::kDefaultDpi;
    return static_cast<float>(Velmora::GameStructure::BannerHeight(screenHeight, dotsPerInch)) *
           (dpi / Engine::Screen::kDefaultDpi);
}

void MenuController::Start() {
    GetWorld().Service<ProgramServices>().Analytics().ScreenView("Menu", "Screen");
    const int showBanner = PreferencesFactory::GetInt(Constants::KeyShowBannerOnMainMenuScreen, 0);
    // In this class the member SettingsContainer hides the type of the same name, hence the
    // leading :: below.
    container = GetWorld().Find("Container");
    // The lasting panel, not a copy of it that this scene brought and that is on its way out.
    if (::SettingsContainer* panel = ::SettingsContainer::Instance())
        SettingsContainer = panel->Owner();
    else
        SettingsContainer = GetWorld().Find("SettingsContainer", Engine::Inactive::Include);
    if (showBanner <= 0) {
        ColdStart = true;
        Increment(Constants::KeyCountMainMenuColdStart);
    } else {
        AddBanner();
        // The flag counts for one return only; left in place, the next cold start would be taken
        // for a return too.
        PreferencesFactory::DeleteKey(Constants::KeyShowBannerOnMainMenuScreen);
        Increment(Constants::KeyCountMainMenuClicks);
    }
    if (GameManager* game = GameManager::Instance()) game->ResetDefaultSound();
    // Coins won with the daily prize go on as Play does: the level selection hands them out.
    if (CustomFreePrizeManager* prize = CustomFreePrizeManager::Instance())
        prize->ContinueFromMenu = [self = Engine::Ref<MenuController>(this)] {
            if (self) self->Play();
        };
}

void MenuController::AddBanner() {
    const Engine::Screen& screen = GetWorld().GetScreen();
    SetBottomOffset(SettingsContainer, 0.0f);
    SetBottomOffset(container, 0.0f);
    SetBottomOffset(container, BannerRoom(screen.Height(), screen.Dpi()));
}

void MenuController::Play() {
    ColdStart = false;
    // Without a tutorial step the flag stays unset, so the step can still run on a later Play.
    if (PreferencesFactory::GetInt(Constants::KeyTutorialMenuShow, 0) > 0 || !TutorialStep1) {
        NextScene();
        return;
    }
    // The step may end after this menu is gone, so the callback holds a reference it can test, not
    // a bare this.
    const Engine::Ref<MenuController> self(this);
    TutorialStep1([self] {
        if (self) self->NextScene();
    });
    // Stored as soon as the step begins, not when it ends, so a step broken off is not shown
    // again.
    PreferencesFactory::SetInt(Constants::KeyTutorialMenuShow, 1);
    PreferencesFactory::Save();
    StartRoutine(HideMummyLater());
}

Engine::Routine MenuController::HideMummyLater() {
    co_await Engine::WaitSeconds{HideMummyDelay};
    HideMummy();
}

void MenuController::NextScene() {
    GameManager::LoadSceneWithTransitions(LevelsScene);
}

void MenuController::HideMummy() {
    if (!container) return;
    // Both layouts are searched, and one without a mummy is skipped.
    for (const char* layout : {"Landscape", "Portrait"})
        if (Engine::GameObject* mummy = container->FindChild(std::string(layout) + "/Mummy"))
            mummy->SetActive(false);
}
