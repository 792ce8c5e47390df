#pragma once
// Gives its interface object one size in a tall window and another in a wide one, so that a
// panel can lay its rows out in one column or in two. It follows window resizes.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/settings.h"

class SizeByWindowShape final : public Engine::Component {
public:
    static constexpr std::string_view TypeNameFull = "SizeByWindowShape";

    // In reference units.
    Engine::Vector2 PortraitSize{960.0f, 1300.0f};
    Engine::Vector2 LandscapeSize{1860.0f, 760.0f};

    static void DeclareSettings(Engine::Settings<SizeByWindowShape>& s) {
        s.Field("PortraitSize", &SizeByWindowShape::PortraitSize)
            .Field("LandscapeSize", &SizeByWindowShape::LandscapeSize);
    }

protected:
    void Awake() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();
};
