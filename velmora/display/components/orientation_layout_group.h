#pragma once
// A row-or-column layout group that is a row while the device is held in landscape and a
// column otherwise, following the orientation messages; its children are centred unless the
// scene says otherwise.
#include "platform/engine/screen.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/layout_group.h"
#include "velmora/display/messages/new_device_orientation_message.h"
#include "velmora/messaging/subscription.h"

namespace Velmora::Display::Components {

class CenteredLayoutGroupBasedOnOrientation final : public Engine::LinearLayoutGroup {
public:
    CenteredLayoutGroupBasedOnOrientation() : LinearLayoutGroup(false) {
        SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    }

    static void DeclareSettings(Engine::Settings<CenteredLayoutGroupBasedOnOrientation>& s) {
        DeclareSettingsOf(s);
    }

    Engine::DeviceOrientation Orientation = Engine::DeviceOrientation::Unknown;

    [[nodiscard]] bool HorizontalOrientation() const;
    void ArrangeChildren(Engine::Vector2 ownSize) override;

protected:
    void Awake() override;
    void OnDestroy() override { subscription_.Reset(); }

private:
    bool OnNewOrientation(const Messages::NewDeviceOrientationMessage& message);

    Messaging::Subscription subscription_;
};

}  // namespace Velmora::Display::Components
