/*
 * Holds the one check that the button and tap components share before swapping dialogs.
 */
#include "velmora/ui/dialogs/components/on_button_click_swap_dialog_instance.h"

namespace Velmora::UI::Dialogs::Components {

void SwapIfOpen(const Engine::Ref<DialogInstance>& source,
                const Engine::Ref<DialogInstance>& target) {
    DialogInstance* from = source.Get();
    DialogInstance* to = target.Get();
    // Unset references or a closed source make this a no-op.
    if (from != nullptr && to != nullptr && from->IsShown) from->SwapTo(*to);
}

}  // namespace Velmora::UI::Dialogs::Components
