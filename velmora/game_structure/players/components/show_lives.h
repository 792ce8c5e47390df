/*
 * Ties the animated integer display to changes of lives. Player::SetLives queues the message named
 * here when an initialised player's count really changes, and GetValueFromMessage turns it into
 * the number for the base class.
 */
#pragma once
// The player's lives, following LivesChangedMessage.
#include "platform/engine/settings.h"
#include "velmora/game_structure/players/messages/lives_changed_message.h"
#include "velmora/ui/value_displays/components/abstract_classes/show_value_animated_messaging.h"

namespace Velmora::GameStructure::Players::Components {

class ShowLives final
    : public UI::ValueDisplays::Components::AbstractClasses::ShowValueAnimatedMessaging<
          int, Messages::LivesChangedMessage> {
public:
    // Adds no field of its own.
    static void DeclareSettings(Engine::Settings<ShowLives>& s) {
        ShowValueAnimatedMessaging::DeclareSettings(s);
    }

    [[nodiscard]] int GetValueFromMessage(
        const Messages::LivesChangedMessage* message) const override;
};

}  // namespace Velmora::GameStructure::Players::Components
