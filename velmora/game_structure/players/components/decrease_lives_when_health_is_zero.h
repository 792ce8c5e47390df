#pragma once
// When the player's health runs out, one life goes; while lives remain, health is full again.
#include "velmora/game_structure/players/messages/health_changed_message.h"
#include "velmora/messaging/components/abstract_classes/run_on_message.h"

namespace Velmora::GameStructure::Players::Components {

class DecreaseLivesWhenHealthIsZero final
    : public Messaging::Components::AbstractClasses::RunOnMessage<Messages::HealthChangedMessage> {
public:
    bool RunMethod(const Messages::HealthChangedMessage& message) override;
};

}  // namespace Velmora::GameStructure::Players::Components
