#pragma once
// Plays a board without the level play controller (scene fixtures, end-to-end runs): before the
// first frame it puts every player piece of the tray in play, and it shows an object once the
// board is solved.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"

class StandaloneBoard final : public Engine::Component {
public:
    static void DeclareSettings(Engine::Settings<StandaloneBoard>& s) {
        s.Field("SolvedObject", &StandaloneBoard::SolvedObject);
    }

    Engine::Ref<Engine::GameObject> SolvedObject;

protected:
    void Start() override;
};
