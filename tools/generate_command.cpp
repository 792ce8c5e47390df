/*
 * Builds one level's silhouette without a visible screen and prints its pieces, outline and scale
 * as JSON, with a picture if asked. Generate checks the size and the piece templates first, then
 * sets up the component registry, the world and the workbench in that order, starts the generator
 * and runs frames until it calls back. Only after that do SavePicture and Describe read the
 * finished board. A level with a definition hands it to the generator; for others the generator
 * gets a null pointer.
 */
#include "tools/generate_command.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_resources_folder.h"
#include "platform/engine/register_components.h"
#include "platform/engine/rendering/polygon_collider.h"
#include "platform/engine/resources.h"
#include "platform/engine/view/camera.h"
#include "platform/engine/view/scene_drawer.h"
#include "platform/engine/world.h"
#include "platform/sdl/frame.h"
#include "platform/sdl/system.h"
#include "platform/sdl/window.h"
#include "progression/levels/level_controller.h"
#include "puzzle/generation/register_generation_components.h"
#include "puzzle/generation/silhouette_workbench.h"
#include "puzzle/level_definition/all_pieces.h"
#include "puzzle/level_definition/level_definition.h"
#include "puzzle/level_play/register_puzzle.h"
#include "tools/exit_codes.h"
#include "tools/orientation_names.h"

namespace {

namespace fs = std::filesystem;

struct GenerateQuery {
    int level = 1;
    std::uint64_t seed = 0;
    std::string size = "720x1280";
    std::string orientation;
    std::optional<int> pieces;
    std::string png;
    std::string resources;
};

std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char separator = 0;
    char rest = 0;
    // Three conversions must succeed and no fourth: "720x1280" gives 3, "720" gives 1, and
    // "720x1280px" gives 4 because the last %c catches the leftover text.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &separator, &height, &rest) != 3 ||
        separator != 'x' || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return std::pair{width, height};
}

// A missing definition and one that does not parse both give nothing here, and Generate treats
// them alike.
std::optional<nlohmann::json> LevelDefinition(const Engine::Resources& resources, int level) {
    const std::string name = "Level\\Level_" + std::to_string(level);
    const std::optional<std::string> text = resources.Text(name);
    if (!text) return std::nullopt;
    return ParseLevelDefinition(*text, name);
}

nlohmann::json Describe(int level, const Engine::GameObject& board) {
    nlohmann::json pieces = nlohmann::json::array();
    for (const Engine::GameObject* piece : AllPieces(board)) {
        // The place and angle reported for a piece are those of its parent, the pivot, so a piece
        // has to have one.
        const Engine::GameObject& pivot = *piece->Parent();
        pieces.push_back({{"name", piece->Name()},
                          {"x", pivot.Position().x},
                          {"y", pivot.Position().y},
                          {"angle", pivot.Rotation()}});
    }
    nlohmann::json outline = nlohmann::json::array();
    for (const Engine::Vector2 point : board.GetComponent<Engine::PolygonCollider>()->Points()) {
        outline.push_back({point.x, point.y});
    }
    return {{"level", level},
            {"pieces", pieces},
            {"outline", outline},
            {"scale", board.LocalScale().x}};
}

// The whole silhouette in view whatever the screen's shape.
void FrameTheBoard(Engine::World& world, int width, int height) {
    // The camera's size is half the height it shows. At 720x1280 it becomes 4.5 * 1.78 = 8, so 16
    // units show in height and 9 in width. On a wide screen max() keeps it at 4.5: 9 units show in
    // height and more in width.
    constexpr float kVisibleUnits = 9.0f;
    Engine::Camera* camera = Engine::Camera::Main(world);
    if (camera == nullptr) return;
    const float tallness = static_cast<float>(height) / static_cast<float>(width);
    camera->orthographicSize = kVisibleUnits / 2.0f * std::max(1.0f, tallness);
}

bool SavePicture(Engine::World& world, int width, int height, const std::string& path) {
    // Declared ahead of the window so that it is destroyed after it.
    const std::unique_ptr<Sdl::System> sdl = Sdl::System::Start(true);
    if (!sdl) return false;
    Sdl::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.headless = true;
    const std::unique_ptr<Sdl::Window> window = Sdl::Window::Open(settings);
    if (!window) return false;
    // The framing waits until the board is finished, so the generator has run with the camera as
    // it was and only the picture gets this view.
    FrameTheBoard(world, width, height);
    world.Service<Engine::SceneDrawer>().Draw(window->GetCanvas());
    return Sdl::SavePng(window->GetCanvas().ReadFrame(), path);
}

int Generate(const GenerateQuery& query) {
    const std::optional<std::pair<int, int>> size = ParseSize(query.size);
    if (!size) {
        std::cerr << "a size is WIDTHxHEIGHT in pixels: " << query.size << "\n";
        return kExitBadInput;
    }
    Engine::Resources resources(query.resources.empty() ? Engine::GameResourcesFolder()
                                                        : fs::path(query.resources));
    std::vector<std::string> templates = PieceTemplatesIn(resources);
    // The names are moved into the workbench further down, so they have to be tested before that.
    if (templates.empty()) {
        std::cerr << "no piece templates under " << (resources.Root() / "Pieces").string() << "\n";
        return kExitBadInput;
    }
    // Filled before the world is made from it; being declared earlier, the registry and the
    // resources also outlive the world.
    Engine::ComponentRegistry registry;
    Engine::RegisterEngineComponents(registry);
    RegisterGenerationComponents(registry);
    // The piece templates carry the puzzle's components; without them the hints stay half built.
    RegisterPuzzleComponents(registry);
    Engine::World world(resources, registry, query.seed);
    // Size and orientation are set before the workbench is made and any frame runs, so the board
    // is built with the requested screen in place.
    world.GetScreen().Resize(size->first, size->second);
    // The option's check lets through only names in this map, so at() finds its entry.
    if (!query.orientation.empty())
        world.GetScreen().SetOrientation(OrientationNames().at(query.orientation));
    const SilhouetteWorkbench bench = MakeSilhouetteWorkbench(world, std::move(templates));

    const std::optional<nlohmann::json> definition = LevelDefinition(resources, query.level);
    // A count given with --pieces wins; otherwise the level's number decides it.
    const int pieces = query.pieces.value_or(LevelController::PiecesForLevel(query.level));
    bool ready = false;
    // The pointer leads into the local definition and the callback writes to the local flag, so
    // both have to stay alive for the whole frame loop below.
    bench.generator->Generate(query.level, pieces, definition ? &*definition : nullptr,
                              [&ready] { ready = true; });
    // The generator may need several frames before it calls back, so the world is stepped here.
    // 600 frames are the ten seconds of the message at 60 a second; if the callback has already
    // come, no frame runs.
    for (int frame = 0; frame < 600 && !ready; ++frame) world.Frame();
    if (!ready) {
        std::cerr << "the silhouette was not ready after 10 seconds\n";
        return kExitBadInput;
    }
    // Drawn before anything is printed, so a failed picture leaves standard output empty.
    if (!query.png.empty() && !SavePicture(world, size->first, size->second, query.png)) {
        std::cerr << "could not draw the board into " << query.png << "\n";
        return kExitBadInput;
    }
    std::cout << Describe(query.level, *bench.board).dump() << "\n";
    return kExitSuccess;
}

}  // namespace

void AddGenerateCommand(CLI::App& app, int& exitCode) {
    auto query = std::make_shared<GenerateQuery>();
    CLI::App* command =
        app.add_subcommand("generate", "Build a level's silhouette with the game's generator");
    command->add_option("level", query->level, "Level number")
        ->required()
        ->check(CLI::PositiveNumber);
    // The figure of a generated level follows its number alone.
    command->add_option("--seed", query->seed, "Seed of the engine's other randomness (default 0)");
    command->add_option("--size", query->size, "Screen size WIDTHxHEIGHT (default 720x1280)");
    // The name stays text at this point; Generate looks up the orientation it stands for.
    command->add_option("--orientation", query->orientation, "Device orientation")
        ->check(CLI::IsMember(OrientationNames()));
    // The field is a std::optional, so leaving the option out stays distinct from any number
    // given.
    command
        ->add_option("--pieces", query->pieces, "Pieces of a generated level (default: the rules')")
        ->check(CLI::Range(1, 7));
    command->add_option("--png", query->png, "Draw the board into this PNG file");
    command->add_option("--resources", query->resources, "The game's resources folder");
    command->callback([query, &exitCode] { exitCode = Generate(*query); });
}
