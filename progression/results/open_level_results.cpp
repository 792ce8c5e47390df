/*
 * Tests the cheap refusals first, a missing dialog manager and then results already open, so
 * neither leaves a dialog behind; the play is shown only once the built dialog proves to carry the
 * results component.
 */
#include "progression/results/open_level_results.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "progression/results/level_completed.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

LevelCompleted* OpenLevelResults(bool isWon, float time,
                                 const std::function<void(LevelCompleted&)>& prepare) {
    using Velmora::UI::Dialogs::Components::DialogManager;
    DialogManager* dialogs = DialogManager::Instance();
    if (dialogs == nullptr) {
        Engine::Log().warn("OpenLevelResults: no dialog manager to show the results on");
        return nullptr;
    }
    if (LevelCompleted::Instance() != nullptr) {
        Engine::Log().warn("OpenLevelResults: the results of a level are open already");
        return nullptr;
    }
    auto* dialog = dialogs->Create(LevelCompleted::TemplateName);
    if (dialog == nullptr) return nullptr;
    auto* results = dialog->Owner().GetComponent<LevelCompleted>();
    if (results == nullptr) {
        // A missing template builds the general message instead, which cannot show a play.
        Engine::Log().warn("OpenLevelResults: dialog '{}' has no LevelCompleted",
                           dialog->Owner().Name());
        // The wrong dialog already exists in the world at this point, so returning without
        // destroying it would leave it there.
        dialog->GetWorld().Destroy(dialog->Owner());
        return nullptr;
    }
    // The default argument is an empty function, and calling that would throw
    // std::bad_function_call.
    if (prepare) prepare(*results);
    results->Show(isWon, time);
    return results;
}
