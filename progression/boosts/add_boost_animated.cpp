/*
 * Flies an icon to a boost button and grants the boost when a fixed wait is over.
 * AnimateBoostAdding starts the flight and puts the grant in waiting_; GrantLater takes it out
 * again and passes it to BoostController, while OnDestroy does so for the grants still queued. The
 * grant does not depend on the picture: without an icon or an animator a boost is still queued and
 * counted.
 */
#include "progression/boosts/add_boost_animated.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "platform/engine/animation/tweens.h"
#include "platform/engine/rendering/animator.h"
#include "platform/engine/screen.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/world.h"
#include "progression/boosts/boost_controller.h"
#include "velmora/localisation/localise_text.h"

namespace {

bool IsPortrait(Engine::DeviceOrientation orientation) {
    return orientation == Engine::DeviceOrientation::Portrait ||
           orientation == Engine::DeviceOrientation::PortraitUpsideDown;
}

}  // namespace

void AddBoostAnimated::AnimateBoostAdding(const BoostItem& item, int number,
                                          Engine::Vector3 position, Engine::Vector3 offset) {
    if (bonusBoost) {
        Engine::GameObject& icon = *bonusBoost;
        // The offset is added to x and y only: position (100, 50) with offset (0, 20) starts at
        // (100, 70). The depth starts at 1000 and the move below brings it to 0.
        const Engine::Vector3 start{position.x + offset.x, position.y + offset.y, 1000.0f};
        icon.SetLocalPosition(start);
        if (auto* image = icon.GetComponent<Engine::Image>())
            image->SetSprite(std::string(BoostController::BoostImagePrefix) + item.Key);
        if (Engine::GameObject* label = icon.FindChild("Boost"))
            if (auto* text = label->GetComponent<Engine::Text>())
                text->SetText(fmt::format("+ {0}", number));
        if (auto* animator = icon.GetComponent<Engine::Animator>()) {
            const Engine::Vector3 target = Destination(start);
            icon.SetActive(true);
            GetWorld().Service<Engine::Tweens>().Play(
                Tween::Sequence(Engine::TweenTarget(icon))
                    .Append(
                        Engine::Tracks::LocalMoveTo(icon, {target.x, target.y, 0.0f}, MoveSeconds))
                    .SetDelay(MoveDelaySeconds));
            animator->SetTrigger("Add");
        }
    }
    // Only boosts are counted; a life or the deal is no grant.
    if (item.Type != BoostType::Boost) return;
    // Each routine waits the same time, so the first to wake belongs to the first entry. The move
    // is over after 0.5 + 0.5 = 1 s, half a second before the grant.
    waiting_.push_back({item.Key, number});
    StartRoutine(GrantLater());
}

// The destination in the icon's parent space; without a destination image the icon stays.
Engine::Vector3 AddBoostAnimated::Destination(Engine::Vector3 start) const {
    const bool portrait = IsPortrait(GetWorld().GetScreen().Orientation());
    const Engine::GameObject* target = portrait ? portraitImage.Get() : landscapeImage.Get();
    const Engine::GameObject* parent = bonusBoost ? bonusBoost->Parent() : nullptr;
    if (target == nullptr) return start;
    return parent != nullptr ? parent->InverseTransformPoint(target->Position())
                             : target->Position();
}

Engine::Routine AddBoostAnimated::GrantLater() {
    co_await Engine::WaitSeconds{GrantSeconds};
    if (waiting_.empty()) co_return;
    const Grant grant = waiting_.front();
    // The entry leaves the queue before it is granted, so OnDestroy cannot grant it again.
    waiting_.erase(waiting_.begin());
    BoostController::AddBoostAnywhere(grant.key, grant.number);
    // With several grants on their way the icon stays until the last one is counted.
    if (bonusBoost && waiting_.empty()) bonusBoost->SetActive(false);
}

void AddBoostAnimated::OnDestroy() {
    for (const Grant& grant : waiting_) BoostController::AddBoostAnywhere(grant.key, grant.number);
    waiting_.clear();
}
