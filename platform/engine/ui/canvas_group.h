#pragma once
// Controls a whole branch of the interface at once: its opacity multiplies into every graphic
// below it, and it can make the controls below it inert or let the pointer pass through them.
// Groups multiply down the tree until one that ignores its parents' groups.
#include "platform/engine/component.h"
#include "platform/engine/settings.h"
#include "platform/engine/view/fadable.h"

namespace Engine {

class CanvasGroup final : public Component, public Fadable {
public:
    static void DeclareSettings(Settings<CanvasGroup>& s) {
        s.Field("Alpha", &CanvasGroup::alpha_)
            .Field("Interactable", &CanvasGroup::interactable_)
            .Field("BlocksRaycasts", &CanvasGroup::blocksRaycasts_)
            .Field("IgnoreParentGroups", &CanvasGroup::ignoreParentGroups_);
    }

    [[nodiscard]] float Alpha() const override { return alpha_; }
    void SetAlpha(float alpha) override { alpha_ = alpha; }
    [[nodiscard]] bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    [[nodiscard]] bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    [[nodiscard]] bool IgnoreParentGroups() const { return ignoreParentGroups_; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

// The product of the alphas of the groups on the object and above it.
[[nodiscard]] float GroupAlpha(const GameObject& object);
// False when a group on the object or above it is not interactable.
[[nodiscard]] bool GroupsAllowInteraction(const GameObject& object);
// False when a group on the object or above it lets the pointer through.
[[nodiscard]] bool GroupsBlockRaycasts(const GameObject& object);

}  // namespace Engine
