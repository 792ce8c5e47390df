#pragma once
// Turns how the device is held into the game's orientation: the last real orientation seen
// (lying flat or unknown readings keep the one before), announced on the bus whenever it
// changes. One per scene that needs it; everything else reads it or its messages.
#include <string_view>

#include "platform/engine/screen.h"
#include "platform/engine/settings.h"
#include "velmora/scene_objects/singleton.h"

namespace Engine {
class World;
}

namespace Velmora::Display::Components {

class DeviceRotationListener final : public SceneObjects::Singleton<DeviceRotationListener> {
public:
    static constexpr std::string_view TypeNameFull = "DeviceRotationListener";
    static constexpr std::string_view LandscapeText = "Landscape";
    static constexpr std::string_view PortraitText = "Portrait";

    static void DeclareSettings(Engine::Settings<DeviceRotationListener>& /*s*/) {}

    // Landscape-left or -right; every other value counts as portrait.
    [[nodiscard]] static bool IsLandscape(Engine::DeviceOrientation orientation) {
        return orientation == Engine::DeviceOrientation::LandscapeLeft ||
               orientation == Engine::DeviceOrientation::LandscapeRight;
    }
    // Neither unknown nor lying flat.
    [[nodiscard]] static bool IsReal(Engine::DeviceOrientation orientation);

    [[nodiscard]] Engine::DeviceOrientation orientation() const { return _orientation; }
    // The screen's long side divided by its short side.
    [[nodiscard]] float ScreenScale() const;
    // "Landscape" or "Portrait": by the stored orientation while the device reports a real
    // one; otherwise by the screen's shape, which then becomes the stored orientation.
    [[nodiscard]] std::string_view Orientation();
    // The scene's listener's answer; without a listener, the device's reading or, lying flat,
    // the screen's shape.
    [[nodiscard]] static std::string_view Orientation(Engine::World& world);
    // The scene's listener's orientation; without one, as the text above.
    [[nodiscard]] static Engine::DeviceOrientation CurrentOrientation(Engine::World& world);

protected:
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] static Engine::DeviceOrientation ByShape(const Engine::Screen& screen);

    Engine::DeviceOrientation _orientation = Engine::DeviceOrientation::Unknown;
};

}  // namespace Velmora::Display::Components
