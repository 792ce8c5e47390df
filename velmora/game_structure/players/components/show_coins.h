/*
 * Binds the animated value display to the player's coins as an int; the class adds no state, and
 * its one override supplies the number.
 */
#pragma once
// The player's coins, following PlayerCoinsChangedMessage.
#include "platform/engine/settings.h"
#include "velmora/game_structure/players/messages/player_coins_changed_message.h"
#include "velmora/ui/value_displays/components/abstract_classes/show_value_animated_messaging.h"

namespace Velmora::GameStructure::Players::Components {

class ShowCoins final
    : public UI::ValueDisplays::Components::AbstractClasses::ShowValueAnimatedMessaging<
          int, Messages::PlayerCoinsChangedMessage> {
public:
    // Only the base has settings to declare.
    static void DeclareSettings(Engine::Settings<ShowCoins>& s) {
        ShowValueAnimatedMessaging::DeclareSettings(s);
    }

    // Has to allow for a null message, as the level displays on the same base do.
    [[nodiscard]] int GetValueFromMessage(
        const Messages::PlayerCoinsChangedMessage* message) const override;
};

}  // namespace Velmora::GameStructure::Players::Components
