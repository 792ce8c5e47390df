/*
 * Ties the animated integer display to high score messages. The template arguments fix the value
 * type and the message type, which leaves the step from message to number to this class.
 */
#pragma once
// The player's high score, following PlayerHighScoreChangedMessage.
#include "platform/engine/settings.h"
#include "velmora/game_structure/players/messages/player_high_score_changed_message.h"
#include "velmora/ui/value_displays/components/abstract_classes/show_value_animated_messaging.h"

namespace Velmora::GameStructure::Players::Components {

class ShowHighScore final
    : public UI::ValueDisplays::Components::AbstractClasses::ShowValueAnimatedMessaging<
          int, Messages::PlayerHighScoreChangedMessage> {
public:
    static void DeclareSettings(Engine::Settings<ShowHighScore>& s) {
        ShowValueAnimatedMessaging::DeclareSettings(s);
    }

    // A null message is allowed and reads the current high score from the game manager's player.
    [[nodiscard]] int GetValueFromMessage(
        const Messages::PlayerHighScoreChangedMessage* message) const override;
};

}  // namespace Velmora::GameStructure::Players::Components
