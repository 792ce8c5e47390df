/*
 * Fills in and opens the results dialog at the end of a level run, then leaves for another scene
 * or reloads the current one. Show reads the run and its level from LevelManager, sets the parts
 * found by name and finally opens the DialogInstance on the same object. Buttons and the back key
 * arrive as action names through RunAction, which looks them up in kActions; both ways out close
 * the dialog before they change the scene.
 */
#include "velmora/ui/dialogs/components/game_over.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/rendering/animator.h"
#include "platform/engine/ui/text.h"
#include "velmora/game_structure/game/game_helper.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/levels/level_manager.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/ui/dialogs/scene_reload.h"

namespace Velmora::UI::Dialogs::Components {

namespace {

using GameStructure::Levels::LevelManager;

// "Back" shares Continue's method, so the back key leaves the level as the button does, instead of
// just closing the results.
constexpr NamedActions<GameOver, 3> kActions{{
    {"Continue", &GameOver::Continue},
    {"Back", &GameOver::Continue},
    {"Retry", &GameOver::Retry},
}};

}  // namespace

// Rounds to whole seconds before splitting, so 59.6 gives "01.00" and never "00.60". Negative
// times count as 0, and from 100 minutes on the first part grows to three digits.
std::string GameOver::TimeText(float seconds) {
    const long whole = std::lround(std::max(seconds, 0.0f));
    return fmt::format("{:02}.{:02}", whole / 60, whole % 60);
}

void GameOver::Show(bool isWon) {
    const LevelManager* run = LevelManager::Instance();
    // "Won" here is the heading; the template puts it above the stars, whose parts share the name.
    SetPartActive("Lost", !isWon);
    SetPartActive("Won", isWon);
    if (const auto* level = run != nullptr ? run->Level() : nullptr) {
        // Completion is processed before ShowLevel reads the stars and coins, so the dialog shows
        // the level as it stands afterwards.
        if (isWon) GameStructure::Game::GameHelper::ProcessCurrentLevelComplete();
        ShowLevel(*level);
    }
    SetPartText("TimeResult", TimeText(run != nullptr ? run->SecondsRunning() : 0.0f));
    // Custom is passed because the choices here are the dialog's own actions; `false` keeps the
    // object alive after closing.
    if (DialogInstance* dialog = Dialog())
        dialog->Show({}, {}, false, DialogInstance::DialogButtonsType::Custom);
}

void GameOver::ShowLevel(const GameStructure::Levels::ObjectModel::Level& level) const {
    const LevelManager* run = LevelManager::Instance();
    const int starsWon = level.StarsWon();
    // Stars are bits, and masking out those held at the start of the run leaves the new ones: 7
    // now and 1 at the start gives 6, so the second and third star animate. Without a run the mask
    // clears everything.
    const int newStarsWon = starsWon & ~(run != nullptr ? run->StartStarsWon() : starsWon);
    SetPartText("LevelName", Localisation::LocaliseText::FormatValues("LevelCompleted.LevelName",
                                                                      level.Number()));
    ShowStar("Star1", 1, starsWon, newStarsWon);
    ShowStar("Star2", 2, starsWon, newStarsWon);
    ShowStar("Star3", 4, starsWon, newStarsWon);
    SetPartText("CoinsResult", std::to_string(level.Coins()));
}

void GameOver::ShowStar(std::string_view name, int value, int starsWon, int newStarsWon) const {
    Engine::GameObject* star = Owner().FindInChildren(name);
    if (star == nullptr) return;
    // "NotWon" stays active even for a won star; "Won" is switched separately.
    if (Engine::GameObject* notWon = star->FindChild("NotWon")) notWon->SetActive(true);
    if (Engine::GameObject* won = star->FindChild("Won")) won->SetActive((starsWon & value) != 0);
    if ((newStarsWon & value) == 0) return;
    if (auto* animator = star->GetComponent<Engine::Animator>()) animator->SetTrigger("Won");
}

void GameOver::SetPartActive(std::string_view name, bool active) const {
    if (Engine::GameObject* part = Owner().FindInChildren(name)) part->SetActive(active);
}

void GameOver::SetPartText(std::string_view name, std::string text) const {
    if (Engine::GameObject* part = Owner().FindInChildren(name))
        if (auto* shown = part->GetComponent<Engine::Text>()) shown->SetText(std::move(text));
}

void GameOver::Continue() {
    Close();
    GameStructure::GameManager::LoadSceneWithTransitions(ContinueScene);
}

void GameOver::Retry() {
    Close();
    ReloadCurrentScene(GetWorld());
}

// DoneFinished skips the hide transition, so the close is complete before the caller starts the
// scene change.
void GameOver::Close() const {
    if (DialogInstance* dialog = Dialog()) dialog->DoneFinished();
}

bool GameOver::HasAction(std::string_view action) const {
    return HasNamedAction(kActions, action);
}

bool GameOver::RunAction(std::string_view action, int /*customReturnCode*/) {
    return RunNamedAction(*this, kActions, action);
}

}  // namespace Velmora::UI::Dialogs::Components
