#pragma once
// Runs its operation at the moment its `Run` setting chooses: when created, each time it is
// enabled, just before the first frame, every frame, or periodically from just before the first
// frame on, every `RunFrequency` seconds of game time.
#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/engine/settings.h"
#include "platform/engine/world.h"

namespace Velmora::SceneObjects {

class RunOnState : public Engine::Component {
public:
    enum class RunType {
        WhenCreated = 0,
        WhenEnabled = 1,
        BeforeFirstFrame = 2,
        EveryFrame = 3,
        Periodically = 100,
    };

    RunType Run = RunType::WhenCreated;
    float RunFrequency = 1.0f;

    template <class C>
    static void DeclareSettings(Engine::Settings<C>& s) {
        s.Field("Run", &RunOnState::Run).Field("RunFrequency", &RunOnState::RunFrequency);
    }

    virtual void RunMethod() = 0;

protected:
    void Awake() override {
        if (Run == RunType::WhenCreated) RunMethod();
    }
    void OnEnable() override {
        if (Run == RunType::WhenEnabled) RunMethod();
        // Deactivating the object stopped the routine; it goes on from its next activation.
        if (Run == RunType::Periodically && started_) StartPeriodically();
    }
    void Start() override {
        started_ = true;
        if (Run == RunType::BeforeFirstFrame) RunMethod();
        if (Run == RunType::Periodically) StartPeriodically();
    }
    void Update() override {
        if (Run == RunType::EveryFrame) RunMethod();
    }

private:
    void StartPeriodically() {
        if (!GetWorld().Routines().IsRunning(periodic_))
            periodic_ = StartRoutine(RunPeriodically());
    }
    Engine::Routine RunPeriodically() {
        for (;;) {
            RunMethod();
            co_await Engine::WaitSeconds{RunFrequency};
        }
    }

    bool started_ = false;
    Engine::RoutineHandle periodic_;
};

}  // namespace Velmora::SceneObjects
