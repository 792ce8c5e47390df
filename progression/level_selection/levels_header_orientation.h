#pragma once
// Shows the header made for the window's shape ("Portrait" when taller than wide, else
// "Landscape") and points the lives countdown at the header shown.
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"

class LevelsHeaderOrientation final : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> Portrait;
    Engine::Ref<Engine::GameObject> Landscape;

    static void DeclareSettings(Engine::Settings<LevelsHeaderOrientation>& s) {
        s.Field("Portrait", &LevelsHeaderOrientation::Portrait)
            .Field("Landscape", &LevelsHeaderOrientation::Landscape);
    }

protected:
    void Awake() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();

    int shown_ = -1;  // none yet, else whether the portrait header is shown
};
