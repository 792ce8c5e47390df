/*
 * Reuses the animated value display for an int carried by one message type; the only thing
 * supplied here is where that number comes from.
 */
#pragma once
// The current level's high score, following LevelHighScoreChangedMessage.
#include "platform/engine/settings.h"
#include "velmora/game_structure/levels/messages/level_high_score_changed_message.h"
#include "velmora/ui/value_displays/components/abstract_classes/show_value_animated_messaging.h"

namespace Velmora::GameStructure::Levels::Components {

class ShowLevelHighScore final
    : public UI::ValueDisplays::Components::AbstractClasses::ShowValueAnimatedMessaging<
          int, Messages::LevelHighScoreChangedMessage> {
public:
    // No settings beyond those of the base, which must still be declared through it.
    static void DeclareSettings(Engine::Settings<ShowLevelHighScore>& s) {
        ShowValueAnimatedMessaging::DeclareSettings(s);
    }

    // A null message is valid input and makes the selected level the source.
    [[nodiscard]] int GetValueFromMessage(
        const Messages::LevelHighScoreChangedMessage* message) const override;
};

}  // namespace Velmora::GameStructure::Levels::Components
