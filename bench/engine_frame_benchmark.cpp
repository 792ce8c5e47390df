// One frame of a scene of 1,000 objects with two idle components each, against the 16.7 ms
// budget of a 60 Hz frame (reported as the counter "of_60Hz_frame").
#include <benchmark/benchmark.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"

namespace {

class Idle final : public Engine::Component {
protected:
    void Update() override {}
};

class AlsoIdle final : public Engine::Component {
protected:
    void Update() override {}
    void LateUpdate() override {}
};

void FrameOfThousandObjects(benchmark::State& state) {
    Engine::Resources resources("/nonexistent");
    Engine::ComponentRegistry registry;
    Engine::World world(resources, registry, 1);
    for (int i = 0; i < 1000; ++i) {
        Engine::GameObject& object = world.CreateObject("Object " + std::to_string(i));
        object.AddComponent<Idle>();
        object.AddComponent<AlsoIdle>();
    }
    world.Frame();
    for (auto _ : state) world.Frame();
    // elapsed / (iterations / 60) = the share of a 60 Hz frame that one frame takes.
    state.counters["of_60Hz_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameOfThousandObjects);

}  // namespace
