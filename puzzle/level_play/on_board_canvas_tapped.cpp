/*
 * Puts a press through two tests, open dialogs and then the object under the finger, and queues a
 * SettingsCloseMessage only when neither holds it back.
 */
#include "puzzle/level_play/on_board_canvas_tapped.h"

#include "platform/engine/game_object.h"
#include "platform/engine/view/camera.h"
#include "platform/engine/view/gesture_system.h"
#include "platform/engine/world.h"
#include "puzzle/level_play/settings_close_message.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

void OnBoardCanvasTapped::OnPress(const Engine::Gesture& gesture) {
    const auto* dialogs = Velmora::UI::Dialogs::Components::DialogManager::Instance();
    if (dialogs != nullptr && dialogs->Count > 0) return;
    const Engine::Vector2 window =
        Engine::CameraView::Of(GetWorld()).ScreenToWindow(gesture.screenPosition);
    const Engine::GameObject* target = GetWorld().Service<Engine::GestureSystem>().TargetAt(window);
    // Empty references are skipped, and a press that hits no object is never blocked. The
    // IsChildOf test lets a blocking panel cover its children too.
    for (const auto& blocking : BlockingObjects)
        if (blocking && target != nullptr &&
            (target == blocking.Get() || target->IsChildOf(*blocking)))
            return;
    Velmora::GameStructure::GameManager::SafeQueueMessage(SettingsCloseMessage{});
}
