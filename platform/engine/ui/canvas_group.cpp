/*
 * Combines the canvas groups on an object and its ancestors into one opacity and two yes-or-no
 * answers, through a shared walk up the tree that starts from the result for no groups.
 */
#include "platform/engine/ui/canvas_group.h"

#include "platform/engine/game_object.h"

namespace Engine {

namespace {

// Visits the groups that act on the object, nearest first.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit&& visit) {
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        bool last = false;
        for (std::size_t i = 0; i < at->ComponentCount(); ++i) {
            auto* group = dynamic_cast<const CanvasGroup*>(&at->ComponentAt(i));
            // A disabled group is skipped whole, so its ignore flag does not end the walk either.
            if (group == nullptr || !group->IsActiveAndEnabled()) continue;
            visit(*group);
            last = last || group->IgnoreParentGroups();
        }
        // Tested only after the object's components are all visited, so a second group beside the
        // ignoring one still counts, whatever their order.
        if (last) return;
    }
}

}  // namespace

float GroupAlpha(const GameObject& object) {
    float alpha = 1.0f;
    // Two nested groups at 0.5 give 0.25.
    ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.Alpha(); });
    return alpha;
}

bool GroupsAllowInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object,
                 [&](const CanvasGroup& group) { allowed = allowed && group.Interactable(); });
    return allowed;
}

bool GroupsBlockRaycasts(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object,
                 [&](const CanvasGroup& group) { blocks = blocks && group.BlocksRaycasts(); });
    return blocks;
}

}  // namespace Engine
