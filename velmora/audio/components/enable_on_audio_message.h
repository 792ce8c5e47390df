/*
 * A template holds the logic, and each component below it supplies a message type and the game
 * manager's matching volume getter. The base class gets the condition from a message and can ask
 * for an initial one, built from the current volume.
 */
#pragma once
// Shows its condition-met object while a volume is off (below 0.1): one component for the
// background music, one for the sound effects.
#include <optional>

#include "velmora/audio/messages/background_volume_changed_message.h"
#include "velmora/audio/messages/effect_volume_changed_message.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/messaging/components/abstract_classes/enable_disable_object_messaging.h"

namespace Velmora::Audio::Components {

template <class Message, float (GameStructure::GameManager::*Volume)() const>
class EnableOnVolumeOff
    : public Messaging::Components::AbstractClasses::EnableDisableObjectMessaging<Message> {
public:
    static constexpr float OffBelow = 0.1f;

protected:
    // Only the new volume counts, and the comparison is strict: 0.05 is off, 0.1 is not.
    [[nodiscard]] bool IsConditionMet(const Message& message) const override {
        return message.NewVolume < OffBelow;
    }
    // Nothing has changed yet, so the current volume serves as both old and new. Without a game
    // manager there is no initial message.
    [[nodiscard]] std::optional<Message> InitialMessage() const override {
        const GameStructure::GameManager* game = GameStructure::GameManager::Instance();
        if (game == nullptr) return std::nullopt;
        const float volume = (game->*Volume)();
        return Message(volume, volume);
    }
};

class EnableOnBackgroundAudioMessage final
    : public EnableOnVolumeOff<Messages::BackgroundVolumeChangedMessage,
                               &GameStructure::GameManager::BackGroundAudioVolume> {};

class EnableOnEffectsAudioMessage final
    : public EnableOnVolumeOff<Messages::EffectVolumeChangedMessage,
                               &GameStructure::GameManager::EffectAudioVolume> {};

}  // namespace Velmora::Audio::Components
