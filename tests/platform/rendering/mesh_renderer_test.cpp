/*
 * Gives meshes to a renderer and probes the drawn frame to see which points its triangles fill. A
 * mesh lists its vertices, then vertex indices in threes, then texture coordinates, which may be
 * left empty. Valid meshes are checked for shape, rotation and texture direction. Malformed ones
 * must leave the renderer with an empty mesh and one warning.
 */
#include "platform/engine/rendering/mesh_renderer.h"

#include <gmock/gmock.h>

#include "platform/engine/log.h"
#include "tests/platform/rendering/rendering_fixture.h"

namespace RenderingTest {
namespace {

using Engine::Mesh;
using Engine::MeshRenderer;

// Red above green.
constexpr const char* kTopRedSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
    R"(<rect x="0" y="0" width="20" height="10" fill="#ff0000"/>)"
    R"(<rect x="0" y="10" width="20" height="10" fill="#00ff00"/></svg>)";

// The square (0, 0)-(2, 2) with texture coordinates equal to half its local points.
Mesh Square() {
    // The two triangles share the diagonal from (0, 0) to (2, 2).
    return {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {0, 1, 2, 0, 2, 3}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
}

class MeshRendererTest : public DrawingFixture {
protected:
    MeshRenderer& Renderer() {
        auto& renderer = Object("Mesh").AddComponent<MeshRenderer>();
        renderer.SetColor(kBlueColor);
        return renderer;
    }
};

TEST_F(MeshRendererTest, FillsOnlyItsTriangles) {
    MeshRenderer& renderer = Renderer();
    renderer.SetMesh(
        {{{0, 0}, {3, 0}, {0, 3}, {-3, 0}}, {0, 1, 2}, {}});  // the fourth vertex is unused
    const Sdl::Frame frame = Draw();
    EXPECT_EQ(At(frame, 0.5f, 0.5f), kBlue);
    // The slanted side is x + y = 3, so (0.5, 0.5) lies inside and (2, 2) beyond it. The point
    // (-1, 0.5) would be filled only if the fourth vertex were used.
    EXPECT_EQ(At(frame, 2.0f, 2.0f), kBackground);
    EXPECT_EQ(At(frame, -1.0f, 0.5f), kBackground);
}

TEST_F(MeshRendererTest, TurnsWithItsObject) {
    MeshRenderer& renderer = Renderer();
    renderer.SetMesh(Square());
    // Half a turn about the local origin moves the square to (-2, -2)-(0, 0).
    renderer.Owner().SetLocalRotation(180.0f);
    const Sdl::Frame frame = Draw();
    EXPECT_EQ(At(frame, -1.0f, -1.0f), kBlue);
    EXPECT_EQ(At(frame, 1.0f, 1.0f), kBackground);
}

TEST_F(MeshRendererTest, TextureCoordinatesCountUpwards) {
    folder.Write("Textures/TopRed.svg", kTopRedSvg);
    MeshRenderer& renderer = Renderer();
    // White replaces the blue set by Renderer, so that the texture's own colours show.
    renderer.SetColor({1, 1, 1, 1});
    renderer.SetTexture("Textures/TopRed");
    renderer.SetMesh(Square());
    const Sdl::Frame frame = Draw();
    // Height 1.7 of 2 is texture coordinate 0.85, near the top of the image; 0.3 is 0.15, near its
    // bottom.
    EXPECT_EQ(At(frame, 1.0f, 1.7f), kRed);
    EXPECT_EQ(At(frame, 1.0f, 0.3f), kGreen);
}

struct BadMesh {
    const char* name;
    Mesh mesh;
};

class BadMeshTest : public MeshRendererTest, public ::testing::WithParamInterface<BadMesh> {};

TEST_P(BadMeshTest, IsRefusedWithAWarning) {
    Engine::LogCapture log;
    MeshRenderer& renderer = Renderer();
    // A valid mesh goes in first, to show that a refused one clears it and does not leave the old
    // shape on screen.
    renderer.SetMesh(Square());
    renderer.SetMesh(GetParam().mesh);
    EXPECT_TRUE(renderer.GetMesh().triangles.empty());
    EXPECT_EQ(At(Draw(), 1.0f, 1.0f), kBackground);
    EXPECT_EQ(log.CountContaining("MeshRenderer on 'Mesh'"), 1);
}

// Three vertices allow the indices 0 to 2, four indices do not make whole triangles, and one
// texture coordinate cannot serve three vertices.
INSTANTIATE_TEST_SUITE_P(
    Meshes, BadMeshTest,
    ::testing::Values(BadMesh{"IndexPastTheVertices", {{{0, 0}, {1, 0}, {0, 1}}, {0, 1, 3}, {}}},
                      BadMesh{"NegativeIndex", {{{0, 0}, {1, 0}, {0, 1}}, {0, -1, 2}, {}}},
                      BadMesh{"NotTriples", {{{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2, 0}, {}}},
                      BadMesh{"TooFewTextureCoordinates",
                              {{{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2}, {{0, 0}}}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace RenderingTest
