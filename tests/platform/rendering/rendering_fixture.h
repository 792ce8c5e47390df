#pragma once
// A world drawn headless into a 100 x 100 window: the camera shows 10 x 10 world units around
// the origin, so world (x, y) lands on window pixel (50 + 10x, 50 - 10y).
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/rendering/register_rendering.h"
#include "platform/engine/resources.h"
#include "platform/engine/view/camera.h"
#include "platform/engine/world.h"
#include "tests/platform/engine/engine_fixture.h"
#include "tests/platform/sdl/headless.h"
#include "tests/support/headless_window_test.h"

namespace RenderingTest {

inline constexpr Sdl::Colour kBackground{0, 0, 0, 255};
inline constexpr Sdl::Colour kRed{255, 0, 0, 255};
inline constexpr Sdl::Colour kGreen{0, 255, 0, 255};
inline constexpr Sdl::Colour kBlue{0, 0, 255, 255};
inline constexpr Engine::Color kRedColor{1, 0, 0, 1};
inline constexpr Engine::Color kGreenColor{0, 1, 0, 1};
inline constexpr Engine::Color kBlueColor{0, 0, 1, 1};

MATCHER_P(NearColour, expected, "") {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b);
}

// A world of fixed-step frames over a resources folder of the test's own.
class WorldFixture : public ::testing::Test {
protected:
    explicit WorldFixture(std::filesystem::path resourcesRoot = {})
        : resources(RootOr(std::move(resourcesRoot))) {
        Engine::RegisterRenderingComponents(registry);
    }
    void TearDown() override { world.reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Frame();
    }
    // The main camera over 10 x 10 world units round the origin of a 100 x 100 pixel screen.
    void AddCamera() {
        world->GetScreen().Resize(100, 100);
        Engine::GameObject& camera = world->CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.SetPosition({0, 0, -10});
        camera.AddComponent<Engine::Camera>().backgroundColor = {0, 0, 0, 1};
    }
    Engine::GameObject& Object(const std::string& name, Engine::Vector3 position = {}) {
        Engine::GameObject& object = world->CreateObject(name);
        object.SetPosition(position);
        return object;
    }

    EngineTest::TemporaryFolder folder;
    Engine::Resources resources;
    Engine::ComponentRegistry registry;
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>(resources, registry, 11);

private:
    std::filesystem::path RootOr(std::filesystem::path root) const {
        return root.empty() ? folder.Path() : root;
    }
};

class DrawingFixture : public TestSupport::HeadlessWindowTest<WorldFixture> {
protected:
    void SetUp() override {
        OpenWindow(100, 100);
        AddCamera();
    }
    // The window pixel of a world point.
    static Sdl::Colour At(const Sdl::Frame& frame, float x, float y) {
        return frame.At(static_cast<int>(50.0f + 10.0f * x), static_cast<int>(50.0f - 10.0f * y));
    }
};

}  // namespace RenderingTest
