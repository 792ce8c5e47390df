#pragma once
// The behaviours of the demonstration scene, the living example of the engine's toolkit: a
// button that counts taps, a slider and an input field echoed into texts, a shape that bursts
// particles when tapped, a ping-pong tween and a mesh built at run time.
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/event.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/view/gesture_receiver.h"

namespace Engine {
class ComponentRegistry;
}  // namespace Engine

namespace App {

// Counts the clicks of the button on its object into a text.
class DemoTapCounter final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> label;
    static void DeclareSettings(Engine::Settings<DemoTapCounter>& s) {
        s.Field("Label", &DemoTapCounter::label);
    }
    [[nodiscard]] int Taps() const { return taps_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int taps_ = 0;
    Engine::ListenerToken listener_ = Engine::ListenerToken::None;
};

// Shows the slider's value and the input field's text as they change.
class DemoEcho final : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> slider;
    Engine::Ref<Engine::GameObject> input;
    Engine::Ref<Engine::Text> label;
    static void DeclareSettings(Engine::Settings<DemoEcho>& s) {
        s.Field("Slider", &DemoEcho::slider)
            .Field("Input", &DemoEcho::input)
            .Field("Label", &DemoEcho::label);
    }

protected:
    void Update() override;
};

// Bursts the particle system on its object when the object is tapped.
class DemoBurstOnTap final : public Engine::Component, public Engine::GestureReceiver {
public:
    void OnTap(const Engine::Gesture& gesture) override;
};

// Moves its object back and forth by Distance along x, Seconds each way, for ever.
class DemoPingPong final : public Engine::Component {
public:
    float distance = 2.0f;
    float seconds = 1.0f;
    static void DeclareSettings(Engine::Settings<DemoPingPong>& s) {
        s.Field("Distance", &DemoPingPong::distance).Field("Seconds", &DemoPingPong::seconds);
    }

protected:
    void Start() override;
};

// Builds a five-pointed star mesh for the mesh renderer on its object.
class DemoStarMesh final : public Engine::Component {
public:
    float radius = 1.0f;
    static void DeclareSettings(Engine::Settings<DemoStarMesh>& s) {
        s.Field("Radius", &DemoStarMesh::radius);
    }

protected:
    void Awake() override;
};

void RegisterDemoComponents(Engine::ComponentRegistry& registry);

}  // namespace App
