/*
 * Asks the preferences on each update for a save problem not yet told and shows it as an error
 * dialog, with the text chosen by TextKeyOf.
 */
#include "velmora/ui/dialogs/components/show_save_problems.h"

#include <string>

#include "velmora/preferences/json_prefs.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace Velmora::UI::Dialogs::Components {

std::string_view ShowSaveProblems::TextKeyOf(Preferences::SaveProblem problem) {
    switch (problem) {
        case Preferences::SaveProblem::Unreadable:
            return "GeneralMessage.SaveUnreadable";
        case Preferences::SaveProblem::NotWritten:
            return "GeneralMessage.SaveNotWritten";
    }
    // Reached only by a value outside the two cases; the key is then empty.
    return {};
}

void ShowSaveProblems::Update() {
    DialogManager* dialogs = DialogManager::Instance();
    // Leaves before a problem is taken, so none is used up while there is no manager to show it.
    if (dialogs == nullptr) return;
    if (const auto problem = Preferences::JSONPrefs::TakeUntoldProblem())
        dialogs->ShowError({.TextKey = std::string(TextKeyOf(*problem))});
}

}  // namespace Velmora::UI::Dialogs::Components
