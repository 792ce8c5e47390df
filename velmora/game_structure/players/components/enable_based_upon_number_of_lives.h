/*
 * Supplies the two parts the messaging base leaves open: the test applied to a life count, and a
 * starting message made from the player's present lives. Both go through the same comparison, so
 * the first state and later changes follow one rule.
 */
#pragma once
// Shows its condition-met object while the player has at least `Lives` lives.
#include <optional>
#include <string_view>

#include "velmora/game_structure/players/messages/lives_changed_message.h"
#include "velmora/messaging/components/abstract_classes/enable_disable_object_messaging.h"

namespace Velmora::GameStructure::Players::Components {

class EnableBasedUponNumberOfLives final
    : public Messaging::Components::AbstractClasses::EnableDisableObjectMessaging<
          Messages::LivesChangedMessage> {
public:
    // The threshold; CreateLivesIcons sets it per icon. The default 0 is met even with no lives
    // left.
    int Lives = 0;

    static void DeclareSettings(Engine::Settings<EnableBasedUponNumberOfLives>& s) {
        EnableDisableObjectMessaging::DeclareSettings(s);
        s.Field("Lives", &EnableBasedUponNumberOfLives::Lives);
    }

protected:
    // The bound is included: with `Lives` at 2, a count of 2 meets it and 1 does not.
    [[nodiscard]] bool IsConditionMet(const Messages::LivesChangedMessage& message) const override {
        return message.NewLives >= Lives;
    }
    [[nodiscard]] std::optional<Messages::LivesChangedMessage> InitialMessage() const override;
};

}  // namespace Velmora::GameStructure::Players::Components
