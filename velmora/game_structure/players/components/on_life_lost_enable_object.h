#pragma once
// Shows `Target` on every change of the player's lives, for `DisableDelay` seconds of game time
// when that is above 0 (a change meanwhile shows it for the full delay again), else for good.
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/settings.h"
#include "velmora/game_structure/players/messages/lives_changed_message.h"
#include "velmora/messaging/components/abstract_classes/run_on_message.h"

namespace Velmora::GameStructure::Players::Components {

class OnLifeLostEnableObject final
    : public Messaging::Components::AbstractClasses::RunOnMessage<Messages::LivesChangedMessage> {
public:
    Engine::Ref<Engine::GameObject> Target;
    float DisableDelay = 0.0f;

    static void DeclareSettings(Engine::Settings<OnLifeLostEnableObject>& s) {
        RunOnMessage::DeclareSettings(s);
        s.Field("Target", &OnLifeLostEnableObject::Target)
            .Field("DisableDelay", &OnLifeLostEnableObject::DisableDelay);
    }

    bool RunMethod(const Messages::LivesChangedMessage& message) override;

private:
    Engine::Routine DisableAfterDelay();

    Engine::RoutineHandle disabling_;
};

}  // namespace Velmora::GameStructure::Players::Components
