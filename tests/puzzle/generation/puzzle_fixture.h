#pragma once
// A headless world with the silhouette workbench and the classic pieces as fixture templates.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/component_registry.h"
#include "platform/engine/register_components.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "puzzle/generation/register_generation_components.h"
#include "puzzle/generation/silhouette_workbench.h"
#include "puzzle/pieces/area.h"
#include "tests/puzzle/generation/classic_pieces.h"
#include "tests/support/temporary_folder.h"

namespace PuzzleTest {

class BoardTest : public ::testing::Test {
protected:
    explicit BoardTest(std::uint64_t seed = 7) : seed_(seed) {}

    void SetUp() override {
        Engine::RegisterEngineComponents(registry);
        RegisterGenerationComponents(registry);
        registry.Register<Area>("Area");
        for (const PieceShape& shape : ClassicPieces()) {
            folder.Write(std::string("Pieces/") + shape.name + "Pivot.json", TemplateText(shape));
        }
        StartWorld(seed_);
    }
    // A fresh world whose engine randomness starts from `seed`, as on another run or device.
    void StartWorld(std::uint64_t seed) {
        world = std::make_unique<Engine::World>(resources, registry, seed);
        world->GetScreen().Resize(1080, 1920);
        bench = MakeSilhouetteWorkbench(*world, PieceTemplatesIn(resources));
    }
    void TearDown() override { world.reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Frame();
    }

    // Runs frames for `seconds` of game time and counts the callbacks.
    int GenerateAndCount(int pieces, const nlohmann::json* definition, int level = 17,
                         double seconds = 1.0) {
        int callbacks = 0;
        bench.generator->Generate(level, pieces, definition, [&callbacks] { ++callbacks; });
        Frames(static_cast<int>(seconds * 60));
        return callbacks;
    }

    TestSupport::TemporaryFolder folder{"puzzle"};
    Engine::Resources resources{folder.Path()};
    Engine::ComponentRegistry registry;
    std::unique_ptr<Engine::World> world;
    SilhouetteWorkbench bench;

private:
    std::uint64_t seed_;
};

}  // namespace PuzzleTest
