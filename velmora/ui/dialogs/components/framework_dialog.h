#pragma once
// The scene's one dialog of a framework kind (settings, pause window, game over), built from
// its template when the scene has none yet. None without a dialog manager, or when the
// template does not make that kind of dialog.
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace Velmora::UI::Dialogs::Components {

template <class T>
T* InstanceOrCreate(std::string_view templateName) {
    if (T* existing = T::Instance()) return existing;
    DialogManager* manager = DialogManager::Instance();
    DialogInstance* dialog = manager != nullptr ? manager->Create(templateName) : nullptr;
    if (dialog == nullptr) return nullptr;
    T* created = dialog->Owner().template GetComponent<T>();
    // The fallback message is no settings dialog: do not leave it behind.
    if (created == nullptr) dialog->GetWorld().Destroy(dialog->Owner());
    return created;
}

}  // namespace Velmora::UI::Dialogs::Components
