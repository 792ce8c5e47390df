#pragma once
#include "platform/engine/settings.h"
#include "velmora/scene_objects/run_on_state.h"

// Loads the inbox on the same object at the moment its setting chooses (periodically, as a
// rule), so that new requests show while the game runs.
class MessagesPeriodicCheck final : public Velmora::SceneObjects::RunOnState {
public:
    static void DeclareSettings(Engine::Settings<MessagesPeriodicCheck>& s) {
        RunOnState::DeclareSettings(s);
    }
    void RunMethod() override;
};
