#include "velmora/ui/dialogs/components/dialog_transition.h"

#include "platform/engine/animation/tweens.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/canvas_group.h"

namespace Velmora::UI::Dialogs::Components {

float DialogTransition::PlayShow() {
    Stop();
    Engine::GameObject& panel = Owner();
    if (Kind == KindType::Fade) {
        tween_ = Engine::FadeIn(panel, ShowSeconds);
    } else {
        // The offset is measured at rest and with the panel active, where its rectangle is real.
        panel.SetActive(true);
        tween_ = Engine::MoveIn(panel, Engine::OffscreenOffset(panel, Edge), ShowSeconds, {},
                                Tween::Ease::OutBack);
    }
    return ShowSeconds;
}

float DialogTransition::PlayHide() {
    Stop();
    Engine::GameObject& panel = Owner();
    tween_ = Kind == KindType::Fade
                 ? Engine::FadeOut(panel, HideSeconds)
                 : Engine::MoveOut(panel, Engine::OffscreenOffset(panel, Edge), HideSeconds);
    return HideSeconds;
}

void DialogTransition::Stop() {
    // A transition cut short would leave the panel part-way: out of place or half faded.
    GetWorld().Service<Engine::Tweens>().Kill(tween_);
    tween_ = {};
    Rest();
}

void DialogTransition::Rest() {
    Engine::GameObject& panel = Owner();
    Engine::RectTransform* rect = panel.Rect();
    // Taken before the first transition moves it: the place the template gives the panel.
    if (rect != nullptr && !restPosition_) restPosition_ = rect->AnchoredPosition();
    if (rect != nullptr) rect->SetAnchoredPosition(*restPosition_);
    if (auto* group = panel.GetComponent<Engine::CanvasGroup>()) group->SetAlpha(1.0f);
}

}  // namespace Velmora::UI::Dialogs::Components
