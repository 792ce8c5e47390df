#pragma once
// Plays the named animations of its object's controller resource (format in
// animation_controller.h) as tweens of the world, in game time or, with UnscaledTime, in real
// time. One animation plays at a time: a new one stops the one before where it stands.
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/rendering/animation_controller.h"
#include "platform/engine/settings.h"
#include "platform/tween/tweener.h"

namespace Engine {

class Animator final : public Component {
public:
    static void DeclareSettings(Settings<Animator>& s) {
        s.Field("Controller", &Animator::controller_)
            .Field("UnscaledTime", &Animator::unscaledTime_);
    }

    // A resource name ("Animations/Star"); what plays stops.
    void SetController(std::string name);
    // Plays the animation bound to the trigger; a trigger the controller lacks is a warning.
    void SetTrigger(std::string_view trigger);
    // False, with a warning, for an animation the controller lacks.
    bool Play(std::string_view animation);
    void Stop();
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool HasAnimation(std::string_view animation) const;

protected:
    void Awake() override;
    void OnDisable() override { Stop(); }

private:
    void Load();

    std::string controller_;
    bool unscaledTime_ = false;
    std::optional<AnimationController> loaded_;
    Tween::TweenId playing_ = Tween::TweenId::None;
};

}  // namespace Engine
