#pragma once
// A component that writes each of its life moments into a journal as "<label>.<moment>".
#include <functional>
#include <string>

#include "engine_fixture.h"
#include "platform/engine/component.h"

namespace EngineTest {

class Recorder : public Engine::Component {
public:
    Journal* journal = nullptr;
    std::string label;
    std::function<void(Recorder&)> onUpdate;  // extra work a test wants done in Update

    void Record(const char* moment) const {
        if (journal != nullptr) journal->push_back(label + "." + moment);
    }

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        Record("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Record("Quit"); }
};

// Attached only once it knows its journal, so its Awake is recorded too.
inline Recorder& AddRecorder(Engine::GameObject& object, Journal& journal, std::string label) {
    auto recorder = std::make_unique<Recorder>();
    recorder->journal = &journal;
    recorder->label = std::move(label);
    return static_cast<Recorder&>(object.Attach(std::move(recorder)));
}

}  // namespace EngineTest
