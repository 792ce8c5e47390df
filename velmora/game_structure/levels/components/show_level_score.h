/*
 * Specialises the animated value display for an int and one message type; the class keeps no state
 * and only chooses the number shown.
 */
#pragma once
// The current level's score, following LevelScoreChangedMessage.
#include "platform/engine/settings.h"
#include "velmora/game_structure/levels/messages/level_score_changed_message.h"
#include "velmora/ui/value_displays/components/abstract_classes/show_value_animated_messaging.h"

namespace Velmora::GameStructure::Levels::Components {

class ShowLevelScore final
    : public UI::ValueDisplays::Components::AbstractClasses::ShowValueAnimatedMessaging<
          int, Messages::LevelScoreChangedMessage> {
public:
    // Forwards to the base, since there are no fields of its own to declare.
    static void DeclareSettings(Engine::Settings<ShowLevelScore>& s) {
        ShowValueAnimatedMessaging::DeclareSettings(s);
    }

    // The pointer may be null, in which case the score is read from the selected level.
    [[nodiscard]] int GetValueFromMessage(
        const Messages::LevelScoreChangedMessage* message) const override;
};

}  // namespace Velmora::GameStructure::Levels::Components
