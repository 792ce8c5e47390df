#pragma once
// A world over a temporary resources folder that a test fills with small fixture files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component_registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "tests/support/temporary_folder.h"

namespace EngineTest {

using TestSupport::TemporaryFolder;

// Components of the tests write what happens to them into one shared journal.
using Journal = std::vector<std::string>;

class WorldTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    Engine::Resources resources{folder.Path()};
    Engine::ComponentRegistry registry;
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>(resources, registry, 7);

    // The world goes first: its teardown may still write into members of the derived fixture.
    void TearDown() override { world.reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Frame();
    }
};

}  // namespace EngineTest
