#pragma once
// How one panel of a dialog comes in when the dialog opens and goes when it closes: a fade, or
// a move from and to an edge of the canvas. It runs on unscaled time, so dialogs open and close
// while the game clock is stopped (the pause window).
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/transitions.h"
#include "platform/tween/tweener.h"

namespace Velmora::UI::Dialogs::Components {

class DialogTransition final : public Engine::Component {
public:
    enum class KindType { Fade = 0, Move = 1 };

    KindType Kind = KindType::Fade;
    Engine::Edge Edge = Engine::Edge::Bottom;  // where a move comes from and goes to
    float ShowSeconds = 0.25f;
    float HideSeconds = 0.2f;

    static void DeclareSettings(Engine::Settings<DialogTransition>& s) {
        s.Field("Kind", &DialogTransition::Kind)
            .Field("Edge", &DialogTransition::Edge)
            .Field("ShowSeconds", &DialogTransition::ShowSeconds)
            .Field("HideSeconds", &DialogTransition::HideSeconds);
    }

    // Each returns how long it runs.
    float PlayShow();
    float PlayHide();
    // Ends a running transition at once with the panel at rest (its own place, fully opaque).
    void Stop();

private:
    void Rest();

    std::optional<Engine::Vector2> restPosition_;
    Tween::TweenId tween_{};
};

}  // namespace Velmora::UI::Dialogs::Components
