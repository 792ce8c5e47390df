#pragma once
// A headless world with the silhouette workbench and the seven pieces of a classic tangram as
// fixture templates, at the world sizes the contact rules expect: a small triangle of area
// 1.69, the medium triangle, square and parallelogram 3.38, a large triangle 6.76 (the set a
// square 5.2 units wide). On the workbench a template unit is 2 world units (scale 200 at 0.01).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/engine/component_registry.h"
#include "platform/engine/register_components.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "puzzle/generation/register_generation_components.h"
#include "puzzle/generation/silhouette_workbench.h"
#include "puzzle/pieces/area.h"

namespace PuzzleTest {

struct PieceShape {
    const char* name;
    std::vector<std::array<float, 2>> worldOutline;  // counter-clockwise, a vertex at the pivot
    float area;
};

inline constexpr float kSmallLeg = 1.8384776f;  // 2.6 / sqrt(2)
inline constexpr float kLargeLeg = 3.6769552f;

inline const std::vector<PieceShape>& ClassicPieces() {
    static const std::vector<PieceShape> shapes{
        {"LargeTriangle1", {{0, 0}, {kLargeLeg, 0}, {0, kLargeLeg}}, 6.76f},
        {"LargeTriangle2", {{0, 0}, {kLargeLeg, 0}, {0, kLargeLeg}}, 6.76f},
        {"MediumTriangle", {{0, 0}, {2.6f, 0}, {0, 2.6f}}, 3.38f},
        {"SmallTriangle1", {{0, 0}, {kSmallLeg, 0}, {0, kSmallLeg}}, 1.69f},
        {"SmallTriangle2", {{0, 0}, {kSmallLeg, 0}, {0, kSmallLeg}}, 1.69f},
        {"Square", {{0, 0}, {kSmallLeg, 0}, {kSmallLeg, kSmallLeg}, {0, kSmallLeg}}, 3.38f},
        {"Parallelogram", {{0, 0}, {2.6f, 0}, {3.9f, 1.3f}, {1.3f, 1.3f}}, 3.38f},
    };
    return shapes;
}

inline constexpr float kWorldPerTemplateUnit = 2.0f;

// Named by process and instance: test processes run side by side.
class ResourcesFolder {
public:
    ResourcesFolder() {
        static int made = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("tangram-puzzle-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ResourcesFolder() { std::filesystem::remove_all(path_); }
    ResourcesFolder(const ResourcesFolder&) = delete;
    ResourcesFolder& operator=(const ResourcesFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
};

inline std::string TemplateText(const PieceShape& shape) {
    nlohmann::json path = nlohmann::json::array();
    for (const auto& point : shape.worldOutline) {
        path.push_back({point[0] / kWorldPerTemplateUnit, point[1] / kWorldPerTemplateUnit});
    }
    const nlohmann::json piece{
        {"name", shape.name},
        {"components",
         {{{"type", "PolygonCollider"}, {"Paths", {path}}},
          {{"type", "Area"}, {"area", shape.area}, {"originalLocalPosition", {0, 0}}}}}};
    return nlohmann::json{{"name", std::string(shape.name) + "Pivot"}, {"children", {piece}}}.dump();
}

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
        world = std::make_unique<Engine::World>(resources, registry, seed_);
        world->GetScreen().Resize(1080, 1920);
        bench = MakeSilhouetteWorkbench(*world, PieceTemplatesIn(resources));
    }
    void TearDown() override { world.reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Frame();
    }

    // Runs frames until the callback came, for at most `seconds` of game time.
    int GenerateAndCount(int pieces, const nlohmann::json* definition, double seconds = 1.0) {
        int callbacks = 0;
        bench.generator->Generate(pieces, definition, [&callbacks] { ++callbacks; });
        Frames(static_cast<int>(seconds * 60));
        return callbacks;
    }

    ResourcesFolder folder;
    Engine::Resources resources{folder.Path()};
    Engine::ComponentRegistry registry;
    std::unique_ptr<Engine::World> world;
    SilhouetteWorkbench bench;

private:
    std::uint64_t seed_;
};

}  // namespace PuzzleTest
