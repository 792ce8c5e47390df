// Authoring on the Game scene's own board (its template carries the board's small scale, and
// the board is fitted to the screen after building): a designed level read onto it, written
// back as a definition and read again gives the same pivots and angles, and the board stays
// where the player sees it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/engine/component_registry.h"
#include "platform/engine/data_folder.h"
#include "platform/engine/register_components.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "puzzle/generation/generate_puzzle.h"
#include "puzzle/generation/register_generation_components.h"
#include "puzzle/generation/silhouette_workbench.h"
#include "puzzle/level_definition/all_pieces.h"
#include "puzzle/level_definition/level_definition.h"
#include "puzzle/level_definition/level_writer.h"
#include "puzzle/level_play/register_puzzle.h"
#include "tests/support/temporary_folder.h"

namespace {

class AuthoringOnTheGameBoard : public ::testing::TestWithParam<int> {
protected:
    AuthoringOnTheGameBoard() {
        // The three component sets are registered once per test, before Build makes a world with
        // this registry.
        Engine::RegisterEngineComponents(registry);
        RegisterPuzzleComponents(registry);
        RegisterGenerationComponents(registry);
    }

    // The Game scene's board with the designed level `definition` built on it.
    Engine::GameObject& Build(const nlohmann::json& definition) {
        // A second Build replaces the world, and the objects of the earlier one go with it. A
        // board or piece reference taken before that call must not be used after it.
        world = std::make_unique<Engine::World>(resources, registry, 7);
        world->GetScreen().Resize(1080, 1920);
        world->Instantiate("Game/Board", nullptr);
        auto& generator = world->CreateObject("GeneratePuzzle").AddComponent<GeneratePuzzle>();
        // The generator is created here in code, so it is given its piece templates before the
        // definition is populated.
        generator.pieces = PieceTemplatesIn(resources);
        // The callback does nothing. The board is looked up and read straight after this call,
        // with no frame in between, so the pieces have to be built by the time it returns.
        generator.PopulateDataFromJson(definition, [] {});
        Engine::GameObject* board = world->Find("Hint");
        // Throws because the function returns a reference: the ASSERT macros of gtest work only in
        // functions that return void.
        if (board == nullptr) throw std::runtime_error("the Game board template has no \"Hint\"");
        return *board;
    }

    // Declared before world, so the world is destroyed before the resources and the registry it
    // was built with.
    Engine::Resources resources{std::filesystem::path(TANGRAM_SOURCE_DIR) / "resources"};
    Engine::ComponentRegistry registry;
    std::unique_ptr<Engine::World> world;
    TestSupport::TemporaryFolder written{"authoring"};
};

TEST_P(AuthoringOnTheGameBoard, WritesTheDesignedLevelItWasBuiltFrom) {
    const int level = GetParam();
    const auto text = resources.Text("Level\\Level_" + std::to_string(level));
    ASSERT_TRUE(text);
    const nlohmann::json designed = nlohmann::json::parse(*text);

    Engine::GameObject& board = Build(designed);
    // Position and scale are copied before the definition is taken, so the checks below compare
    // against the values from before the call.
    const Engine::Vector3 shownAt = board.Position();
    const Engine::Vector3 shownScale = board.LocalScale();
    const auto definition = DefinitionFromBoard(level, board);
    // Compared exactly, not within a tolerance: whatever DefinitionFromBoard does to the board
    // while measuring, it has to put back the same values.
    EXPECT_EQ(board.Position(), shownAt) << "the board stays where the player sees it";
    EXPECT_EQ(board.LocalScale(), shownScale);

    const std::filesystem::path path = LevelDefinitionPath(written.Path(), level);
    ASSERT_TRUE(WriteLevelDefinition(path, definition));
    // The definition is read back from the file rather than compared in memory, so the written
    // numbers are tested too.
    const nlohmann::json reread = nlohmann::json::parse(Engine::ReadWholeFile(path).value());
    const auto& original = designed["pieces"];
    const auto& entries = reread["pieces"];
    // A fatal check, because the loop indexes the original list by the length of the written one.
    ASSERT_EQ(entries.size(), original.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i]["name"], original[i]["name"]) << i;
        EXPECT_NEAR(entries[i]["centerx"].get<double>(), original[i]["centerx"].get<double>(), 1e-4)
            << i;
        EXPECT_NEAR(entries[i]["centery"].get<double>(), original[i]["centery"].get<double>(), 1e-4)
            << i;
        // Angles are compared modulo 360, since 0 and 360 lay a piece the same way.
        EXPECT_EQ(PlacedAngle(entries[i]["angle"].get<float>()) % 360,
                  PlacedAngle(original[i]["angle"].get<float>()) % 360)
            << i;
    }

    // Read again, the written level lies on the board as the designed one did.
    const std::vector<Engine::Vector3> firstPivots = [&] {
        // The pivot is the piece's parent object. Its position is copied as a value, because the
        // next Build takes these pieces away.
        std::vector<Engine::Vector3> pivots;
        for (const Engine::GameObject* piece : AllPieces(board))
            pivots.push_back(piece->Parent()->LocalPosition());
        return pivots;
    }();
    Engine::GameObject& again = Build(reread);
    const auto pieces = AllPieces(again);
    ASSERT_EQ(pieces.size(), firstPivots.size());
    // Pieces are paired by index, so both builds have to list them in the same order.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_NEAR(pieces[i]->Parent()->LocalPosition().x, firstPivots[i].x, 1e-2f) << i;
        EXPECT_NEAR(pieces[i]->Parent()->LocalPosition().y, firstPivots[i].y, 1e-2f) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(DesignedLevels, AuthoringOnTheGameBoard, ::testing::Values(1, 2, 11, 16));

}  // namespace
