/*
 * Shows the rating request and handles its answer. ShowRatingRequest opens the dialog and records
 * that the player was asked; OnClosed runs later with the result and updates the stored rating or
 * the play counter.
 */
#include "progression/results/game_feedback.h"

#include <string>

#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace GameFeedback {

namespace {

using Velmora::GameStructure::GameManager;
using Velmora::Preferences::PreferencesFactory;
using Velmora::UI::Dialogs::Components::DialogInstance;
using Velmora::UI::Dialogs::Components::DialogManager;

// Ok and Yes both count as agreement, and Custom restarts the counter. Other results change
// nothing.
void OnClosed(DialogInstance& dialog) {
    using Result = DialogInstance::DialogResultType;
    GameManager* game = GameManager::Instance();
    if (dialog.DialogResult == Result::Ok || dialog.DialogResult == Result::Yes) {
        if (game != nullptr)
            dialog.GetWorld().Service<ProgramServices>().OpenUrl(game->PlayMarketUrl);
        // Stored on the player's agreement, whether or not the store page could be opened.
        PreferencesFactory::SetInt(KeyHasRated, 1);
        PreferencesFactory::Save();
    } else if (dialog.DialogResult == Result::Custom && game != nullptr) {
        game->TimesPlayedForRatingPrompt = 0;
    }
}

}  // namespace

void ShowRatingRequest() {
    DialogManager* dialogs = DialogManager::Instance();
    const GameManager* game = GameManager::Instance();
    if (dialogs == nullptr || game == nullptr) return;
    // Formatted here because the text needs the game's name inserted; the title can go as a plain
    // key.
    const std::string question = Velmora::Localisation::LocaliseText::FormatValues(
        "GameFeedback.AssumeLikeOptionalAndroid", game->GameName);
    dialogs->Show(TemplateName, {.TitleKey = "GameFeedback.RateTitle", .Text2 = question}, OnClosed,
                  DialogInstance::DialogButtonsType::Custom);
    // Recorded as soon as the dialog is shown, without waiting for an answer.
    PreferencesFactory::SetInt(KeyHasAskedToRate, 1);
    PreferencesFactory::Save();
}

}  // namespace GameFeedback
