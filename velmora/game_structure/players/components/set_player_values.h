#pragma once
// Set the player's health (SetHealth) or lives (SetLives) just before their first frame, as a
// scene starts.
#include "platform/engine/component.h"
#include "platform/engine/settings.h"

namespace Velmora::GameStructure::Players::Components {

class SetHealth final : public Engine::Component {
public:
    float Health = 1.0f;

    static void DeclareSettings(Engine::Settings<SetHealth>& s) {
        s.Field("Health", &SetHealth::Health);
    }

protected:
    void Start() override;
};

class SetLives final : public Engine::Component {
public:
    int Lives = 3;
    // The game manager's default lives instead.
    bool UseGlobalLifeCount = false;

    static void DeclareSettings(Engine::Settings<SetLives>& s) {
        s.Field("Lives", &SetLives::Lives)
            .Field("UseGlobalLifeCount", &SetLives::UseGlobalLifeCount);
    }

protected:
    void Start() override;
};

}  // namespace Velmora::GameStructure::Players::Components
