/*
 * Binds the animated value display to int values and one message type, leaving this class a single
 * decision: which number to show.
 */
#pragma once
// The current level's coins, following LevelCoinsChangedMessage.
#include "platform/engine/settings.h"
#include "velmora/game_structure/levels/messages/level_coins_changed_message.h"
#include "velmora/ui/value_displays/components/abstract_classes/show_value_animated_messaging.h"

namespace Velmora::GameStructure::Levels::Components {

class ShowLevelCoins final
    : public UI::ValueDisplays::Components::AbstractClasses::ShowValueAnimatedMessaging<
          int, Messages::LevelCoinsChangedMessage> {
public:
    // Passes on the base's settings alone; this class has no fields to add.
    static void DeclareSettings(Engine::Settings<ShowLevelCoins>& s) {
        ShowValueAnimatedMessaging::DeclareSettings(s);
    }

    // Null is allowed and means there is no change to read, so the level itself is asked.
    [[nodiscard]] int GetValueFromMessage(
        const Messages::LevelCoinsChangedMessage* message) const override;
};

}  // namespace Velmora::GameStructure::Levels::Components
