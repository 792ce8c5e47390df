#pragma once
// Shows the player's health in an image: filled by the health (0 to 1) and tinted between
// `HealthTintEmpty` and `HealthTintFull` through the hues between them.
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/image.h"
#include "velmora/game_structure/players/messages/health_changed_message.h"
#include "velmora/messaging/components/abstract_classes/run_on_message.h"

namespace Velmora::GameStructure::Players::Components {

class ShowHealthImage final
    : public Messaging::Components::AbstractClasses::RunOnMessage<Messages::HealthChangedMessage> {
public:
    // Default: the image on this object.
    Engine::Ref<Engine::Image> Image;
    Engine::Color HealthTintEmpty{0.9f, 0.15f, 0.1f, 1.0f};
    Engine::Color HealthTintFull{0.2f, 0.8f, 0.25f, 1.0f};

    static void DeclareSettings(Engine::Settings<ShowHealthImage>& s) {
        RunOnMessage::DeclareSettings(s);
        s.Field("Image", &ShowHealthImage::Image)
            .Field("HealthTintEmpty", &ShowHealthImage::HealthTintEmpty)
            .Field("HealthTintFull", &ShowHealthImage::HealthTintFull);
    }

    bool RunMethod(const Messages::HealthChangedMessage& message) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowHealth(float health) const;
};

}  // namespace Velmora::GameStructure::Players::Components
