#pragma once
// Shakes the main camera whenever the player loses lives.
#include "platform/engine/settings.h"
#include "velmora/game_structure/players/messages/lives_changed_message.h"
#include "velmora/messaging/components/abstract_classes/run_on_message.h"

namespace Velmora::GameStructure::Players::Components {

class ShakeScreenWhenLivesLost final
    : public Messaging::Components::AbstractClasses::RunOnMessage<Messages::LivesChangedMessage> {
public:
    float ShakeSeconds = 0.4f;
    // The largest offset of the camera, in world units.
    float ShakeAmount = 0.15f;

    static void DeclareSettings(Engine::Settings<ShakeScreenWhenLivesLost>& s) {
        RunOnMessage::DeclareSettings(s);
        s.Field("ShakeSeconds", &ShakeScreenWhenLivesLost::ShakeSeconds)
            .Field("ShakeAmount", &ShakeScreenWhenLivesLost::ShakeAmount);
    }

    bool RunMethod(const Messages::LivesChangedMessage& message) override;
};

}  // namespace Velmora::GameStructure::Players::Components
