// A software-rendered frame of the demonstration scene at 1080x1920 against an empty frame
// (clear and present) of the same size; the ratio of the two medians is the drawing cost.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/demo_components.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/register_components.h"
#include "platform/engine/resources.h"
#include "platform/engine/view/scene_drawer.h"
#include "platform/engine/world.h"
#include "platform/sdl/system.h"
#include "platform/sdl/window.h"

namespace {

// Members are built in this order and destroyed in reverse, so SDL starts before the window opens
// and outlasts it.
struct HeadlessDemo {
    std::unique_ptr<Sdl::System> sdl = Sdl::System::Start(true);
    std::unique_ptr<Sdl::Window> window;
    Engine::Resources resources{TANGRAM_RESOURCES_DIR};
    Engine::ComponentRegistry registry;
    std::unique_ptr<Engine::World> world;

    HeadlessDemo() {
        Sdl::WindowSettings settings;
        settings.width = 1080;
        settings.height = 1920;
        settings.headless = true;
        window = Sdl::Window::Open(settings);
        Engine::RegisterEngineComponents(registry);
        App::RegisterDemoComponents(registry);
        world = std::make_unique<Engine::World>(resources, registry, 1);
        world->GetScreen().Resize(1080, 1920);
        world->LoadScene("Demo");
        // Ten frames run before any timing, which keeps the work of the scene's first frames out
        // of the figures.
        for (int i = 0; i < 10; ++i) world->Frame();
    }
    // A destructor's body runs before the members go, so the world ends while the window, registry
    // and resources still exist.
    ~HeadlessDemo() { world.reset(); }
};

// Builds the full demo although it draws none of it, so that both benchmarks run in the same
// setting and differ only in clearing against drawing.
void EmptyFrame1080x1920(benchmark::State& state) {
    HeadlessDemo demo;
    for (auto _ : state) {
        demo.window->GetCanvas().Clear({30, 36, 51, 255});
        demo.window->Present();
    }
}
BENCHMARK(EmptyFrame1080x1920)->Unit(benchmark::kMillisecond);

void DemoSceneFrame1080x1920(benchmark::State& state) {
    HeadlessDemo demo;
    auto& drawer = demo.world->Service<Engine::SceneDrawer>();
    for (auto _ : state) {
        // A frame that changed nothing would not be drawn again: run the scene's frame too.
        demo.world->Frame();
        drawer.Draw(demo.window->GetCanvas());
        demo.window->Present();
    }
}
BENCHMARK(DemoSceneFrame1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace
