/*
 * Runs a named dialog operation on a button click, searching upwards from the button for a
 * component that knows the name.
 */
#include "velmora/ui/dialogs/components/on_button_click_dialog_action.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "velmora/ui/dialogs/components/dialog_actions.h"

namespace Velmora::UI::Dialogs::Components {

namespace {

// Starts at the button's own object, so a nearer component hides one further up with the same
// action.
DialogActions* FindActions(const Engine::GameObject& from, std::string_view action) {
    for (const Engine::GameObject* object = &from; object != nullptr; object = object->Parent())
        for (DialogActions* actions : object->GetComponents<DialogActions>())
            if (actions->HasAction(action)) return actions;
    return nullptr;
}

}  // namespace

void OnButtonClickDialogAction::Start() {
    OnButtonClick::Start();
    if (FindActions(Owner(), Action) == nullptr)
        Engine::Log().warn("OnButtonClickDialogAction on '{}': nothing above it does \"{}\"",
                           Owner().PathFromRoot(), Action);
}

void OnButtonClickDialogAction::OnClick() {
    // The search is repeated on each click, so no pointer from Start is kept.
    if (DialogActions* actions = FindActions(Owner(), Action))
        actions->RunAction(Action, CustomReturnCode);
}

}  // namespace Velmora::UI::Dialogs::Components
