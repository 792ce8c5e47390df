/*
 * Turns a component's settings into one request to the dialog manager when the component starts.
 * The manager gets the key and is the one to decide whether the dialog still has to be shown;
 * nothing is remembered here.
 */
#include "velmora/ui/dialogs/components/show_dialog_once.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace Velmora::UI::Dialogs::Components {

namespace {

// An empty setting is "none".
std::optional<std::string> Given(const std::string& value) {
    return value.empty() ? std::nullopt : std::optional<std::string>(value);
}

}  // namespace

void ShowDialogOnce::Start() {
    DialogManager* manager = DialogManager::Instance();
    // The warning gives the object's path, so the scene can be mended.
    if (manager == nullptr) {
        Engine::Log().warn("ShowDialogOnce on '{}': no dialog manager in the scene",
                           Owner().PathFromRoot());
        return;
    }
    // Only keys are passed on, never literal texts.
    manager->ShowOnce(DialogKey, TemplateName,
                      {.TitleKey = Given(TitleKey),
                       .TextKey = Given(TextKey),
                       .Text2Key = Given(Text2Key),
                       .Sprite = Given(Sprite)});
}

}  // namespace Velmora::UI::Dialogs::Components
