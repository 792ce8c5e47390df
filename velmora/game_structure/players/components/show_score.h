/*
 * Ties the animated integer display to score changes. Player queues the message named here with
 * itself, the new score and the old one, and GetValueFromMessage turns it into the number for the
 * base class.
 */
#pragma once
// The player's score, following PlayerScoreChangedMessage.
#include "platform/engine/settings.h"
#include "velmora/game_structure/players/messages/player_score_changed_message.h"
#include "velmora/ui/value_displays/components/abstract_classes/show_value_animated_messaging.h"

namespace Velmora::GameStructure::Players::Components {

class ShowScore final
    : public UI::ValueDisplays::Components::AbstractClasses::ShowValueAnimatedMessaging<
          int, Messages::PlayerScoreChangedMessage> {
public:
    // Adds no field, so the base class decides what can be configured.
    static void DeclareSettings(Engine::Settings<ShowScore>& s) {
        ShowValueAnimatedMessaging::DeclareSettings(s);
    }

    [[nodiscard]] int GetValueFromMessage(
        const Messages::PlayerScoreChangedMessage* message) const override;
};

}  // namespace Velmora::GameStructure::Players::Components
