#pragma once
// Layouts that follow the game's orientation (the scene's DeviceRotationListener):
// DeviceRotation shows the landscape or the portrait container (by scale, so that both keep
// their layout), DeviceRotationScale gives its object the scale of the orientation.
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/screen.h"
#include "platform/engine/settings.h"
#include "velmora/display/messages/new_device_orientation_message.h"
#include "velmora/messaging/subscription.h"

namespace Velmora::Display::Components {

class DeviceRotation final : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> landscapeContainer;
    Engine::Ref<Engine::GameObject> portraitContainer;

    static void DeclareSettings(Engine::Settings<DeviceRotation>& s) {
        s.Field("landscapeContainer", &DeviceRotation::landscapeContainer)
            .Field("portraitContainer", &DeviceRotation::portraitContainer);
    }

    // Landscape: the landscape container at scale 1 and the portrait one at 0; otherwise the
    // reverse. Containers that are not set are skipped.
    void DeviceOrientationChanged();
    [[nodiscard]] Engine::DeviceOrientation Orientation() const { return _orientation; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::DeviceOrientation _orientation = Engine::DeviceOrientation::Unknown;
};

class DeviceRotationScale final : public Engine::Component {
public:
    float landscapeScale = 1.0f;
    float portraitScale = 1.0f;

    static void DeclareSettings(Engine::Settings<DeviceRotationScale>& s) {
        s.Field("landscapeScale", &DeviceRotationScale::landscapeScale)
            .Field("portraitScale", &DeviceRotationScale::portraitScale);
    }

    // Landscape: landscapeScale; lying flat: by the screen's shape; otherwise portraitScale.
    void Process(Engine::DeviceOrientation orientation);

protected:
    void Start() override;
    void OnDestroy() override { subscription_.Reset(); }

private:
    bool OnNewOrientation(const Messages::NewDeviceOrientationMessage& message);

    Messaging::Subscription subscription_;
};

}  // namespace Velmora::Display::Components
