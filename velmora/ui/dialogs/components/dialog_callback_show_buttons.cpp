/*
 * Climbs from the parent of its object to the first one named "Panel" and activates the "OkButton"
 * found below it.
 */
#include "velmora/ui/dialogs/components/dialog_callback_show_buttons.h"

#include "platform/engine/game_object.h"

namespace Velmora::UI::Dialogs::Components {

void DialogCallbackShowButtons::ShowDialogButtons() {
    for (Engine::GameObject* object = Owner().Parent(); object != nullptr;
         object = object->Parent())
        if (object->Name() == "Panel") {
            if (Engine::GameObject* button = object->FindInChildren("OkButton"))
                button->SetActive(true);
            // Panels further out are not tried, even when this one has no button.
            return;
        }
}

}  // namespace Velmora::UI::Dialogs::Components
