/*
 * Ignores other packs' messages, and restores the parent page's full opacity before destroying the
 * owner through which that page is reached.
 */
#include "progression/level_selection/unlock_pack_on_message.h"

#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/world.h"

bool UnlockPackOnMessage::RunMethod(const PackUnlockedMessage& message) {
    if (message.pack != PackNumber) return false;
    if (Engine::GameObject* page = Owner().Parent())
        if (auto* group = page->GetComponent<Engine::CanvasGroup>()) group->SetAlpha(1.0f);
    GetWorld().Destroy(Owner());
    return true;
}
