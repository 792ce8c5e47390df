/*
 * Switches an object by whether one star of a level is won. Stars messages drive it, and
 * InitialMessage stands in with the selected level's state before one arrives.
 */
#pragma once
// Shows its condition-met object while the level of the latest stars message has star `Star`.
#include <optional>

#include "velmora/game_structure/levels/messages/stars_won_message.h"
#include "velmora/messaging/components/abstract_classes/enable_disable_object_messaging.h"

namespace Velmora::GameStructure::Levels::Components {

class EnableBasedUponNumberOfStarsWon final
    : public Messaging::Components::AbstractClasses::EnableDisableObjectMessaging<
          Messages::StarsWonMessage> {
public:
    int Star = 1;  // 1-based

    static void DeclareSettings(Engine::Settings<EnableBasedUponNumberOfStarsWon>& s) {
        EnableDisableObjectMessaging::DeclareSettings(s);
        s.Field("Star", &EnableBasedUponNumberOfStarsWon::Star);
    }

protected:
    // Asks the level itself instead of the star values in the message, so the result reflects the
    // level at the moment of the check. A message without a level counts as not met.
    [[nodiscard]] bool IsConditionMet(const Messages::StarsWonMessage& message) const override {
        return message.Level && message.Level->IsStarWon(Star);
    }
    [[nodiscard]] std::optional<Messages::StarsWonMessage> InitialMessage() const override;
};

}  // namespace Velmora::GameStructure::Levels::Components
