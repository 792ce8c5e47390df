/*
 * Puts the dialog framework's components into the engine's registry, each under a string equal to
 * its class name, so that one call makes the whole set known. The localisation components are
 * registered by the same call, ahead of the dialog ones.
 */
#include "velmora/ui/register_dialogs.h"

#include "platform/engine/component_registry.h"
#include "velmora/localisation/components/register_localisation_components.h"
#include "velmora/ui/dialogs/components/dialog_callback_show_buttons.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"
#include "velmora/ui/dialogs/components/dialog_transition.h"
#include "velmora/ui/dialogs/components/game_over.h"
#include "velmora/ui/dialogs/components/on_button_click_dialog_action.h"
#include "velmora/ui/dialogs/components/on_button_click_pause_level.h"
#include "velmora/ui/dialogs/components/on_button_click_show_settings.h"
#include "velmora/ui/dialogs/components/on_button_click_swap_dialog_instance.h"
#include "velmora/ui/dialogs/components/pause_window.h"
#include "velmora/ui/dialogs/components/settings.h"
#include "velmora/ui/dialogs/components/show_dialog_once.h"
#include "velmora/ui/dialogs/components/show_save_problems.h"

namespace Velmora::UI {

// The strings are written out by hand, so renaming a class does not change the name the registry
// holds for it. A new dialog component needs its own line here as well as its header.
void RegisterDialogComponents(Engine::ComponentRegistry& registry) {
    using namespace Dialogs::Components;
    Localisation::Components::RegisterLocalisationComponents(registry);
    registry.Register<DialogManager>("DialogManager");
    registry.Register<DialogInstance>("DialogInstance");
    registry.Register<DialogTransition>("DialogTransition");
    registry.Register<OnButtonClickDialogAction>("OnButtonClickDialogAction");
    registry.Register<OnButtonClickSwapDialogInstance>("OnButtonClickSwapDialogInstance");
    // Shares a header with OnButtonClickSwapDialogInstance but is a separate type, so it needs an
    // entry of its own.
    registry.Register<OnMouseClickOrTapSwapDialogInstance>("OnMouseClickOrTapSwapDialogInstance");
    registry.Register<OnButtonClickShowSettings>("OnButtonClickShowSettings");
    registry.Register<OnButtonClickPauseLevel>("OnButtonClickPauseLevel");
    registry.Register<ShowDialogOnce>("ShowDialogOnce");
    registry.Register<ShowSaveProblems>("ShowSaveProblems");
    registry.Register<DialogCallbackShowButtons>("DialogCallbackShowButtons");
    // For Settings and PauseWindow the string equals their kTemplateName, but the two serve
    // different ends: that one is passed to InstanceOrCreate to name a template, this one names
    // the component type.
    registry.Register<Settings>("Settings");
    registry.Register<PauseWindow>("PauseWindow");
    registry.Register<GameOver>("GameOver");
}

}  // namespace Velmora::UI
