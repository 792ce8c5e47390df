/*
 * Checks weak references, the conversion between local and world space through parents,
 * reparenting, child order with the lookups that follow it, and the placement of anchored
 * rectangles. The world tests build small hierarchies by hand and read the results straight away;
 * only the reference test runs a frame, because freeing waits for the end of one. The rectangle
 * test works on plain values and needs no world.
 */
#include <gmock/gmock.h>

#include "engine_fixture.h"

namespace EngineTest {
namespace {

// Has no behaviour of its own; it gives AddComponent and the typed reference a concrete component
// type to work with.
class Marker final : public Engine::Component {};

using ReferencesAndTransforms = WorldTest;

TEST_F(ReferencesAndTransforms, WeakReferencesReadAsNoneOnceTheTargetIsFreed) {
    auto& parent = world->CreateObject("Parent");
    auto& child = world->CreateObject("Child", &parent);
    Engine::Ref<Engine::GameObject> parentRef = parent;
    Engine::Ref<Engine::GameObject> childRef = child;
    Engine::Ref<Marker> markerRef = child.AddComponent<Marker>();
    // Made from the typed reference, not from the component, so it checks that the conversion to
    // the base type still follows the same target and goes empty with it.
    Engine::Ref<Engine::Component> asBase = markerRef;
    // Only the parent is named; the child and its Marker must be freed along with it.
    world->Destroy(parent);
    EXPECT_TRUE(childRef && markerRef) << "alive until the end of the frame";
    world->Frame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(markerRef);
    EXPECT_FALSE(asBase);
    // Created after the others are freed, so it may take over a slot that childRef still points
    // to.
    auto& newcomer = world->CreateObject("Newcomer");
    EXPECT_FALSE(childRef) << "a reused slot does not revive an old reference";
    EXPECT_TRUE(Engine::Ref<Engine::GameObject>(newcomer));
}

TEST_F(ReferencesAndTransforms, WorldAndLocalPointsRoundTripThroughTheHierarchy) {
    auto& board = world->CreateObject("Board");
    board.SetLocalPosition({10, 0, 0});
    board.SetLocalRotation(90);
    board.SetLocalScale({2, 2, 1});
    auto& piece = world->CreateObject("Piece", &board);
    piece.SetLocalPosition({1, 0, 0});

    // Scale applies first, then rotation, then position: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2) and moves by (10, 0) to (10, 2).
    const Engine::Vector3 world_position = piece.Position();
    EXPECT_NEAR(world_position.x, 10.0f, 1e-5);
    EXPECT_NEAR(world_position.y, 2.0f, 1e-5);
    const Engine::Vector3 back = board.InverseTransformPoint(world_position);
    EXPECT_NEAR(back.x, 1.0f, 1e-5);
    EXPECT_NEAR(back.y, 0.0f, 1e-5);
    // A direction is turned but neither moved nor scaled: the result has length 1 although the
    // board scales by 2.
    const Engine::Vector2 direction = piece.TransformDirection({1, 0});
    EXPECT_NEAR(direction.x, 0.0f, 1e-5);
    EXPECT_NEAR(direction.y, 1.0f, 1e-5);

    // The local angle is the world angle less the parent's, brought into positive range: 45 - 90 =
    // -45, read as 315.
    piece.SetRotation(45);
    EXPECT_NEAR(piece.LocalRotation(), 315.0f, 1e-4);
    // The way back undoes the steps in reverse: less the board's position gives (-10, 0), turned
    // by -90 degrees (0, 10), and halved (0, 5).
    piece.SetPosition({0, 0, 0});
    EXPECT_NEAR(piece.LocalPosition().x, 0.0f, 1e-5);
    EXPECT_NEAR(piece.LocalPosition().y, 5.0f, 1e-5);
}

TEST_F(ReferencesAndTransforms, ReparentingKeepsTheWorldPlaceOnlyWhenAsked) {
    auto& tray = world->CreateObject("Tray");
    tray.SetLocalPosition({0, -5, 0});
    tray.SetLocalScale({0.5f, 0.5f, 1});
    auto& board = world->CreateObject("Board");
    board.SetLocalPosition({3, 3, 0});
    auto& piece = world->CreateObject("Piece", &tray);
    piece.SetLocalPosition({2, 0, 0});

    // The tray puts the piece at (0 + 0.5 * 2, -5) = (1, -5). Keeping that place under the board
    // at (3, 3) gives it the local position (-2, -8).
    piece.SetParent(&board, true);
    EXPECT_EQ(piece.Position(), (Engine::Vector3{1, -5, 0}));
    EXPECT_EQ(piece.LossyScale(), (Engine::Vector3{0.5f, 0.5f, 1}));
    // Without the flag the local position is carried over as it stands, so the piece moves in the
    // world.
    piece.SetParent(&tray, false);
    EXPECT_EQ(piece.LocalPosition(), (Engine::Vector3{-2, -8, 0}));
    piece.SetParent(nullptr);
    EXPECT_EQ(piece.Parent(), nullptr);
    EXPECT_EQ(world->RootCount(), 3U);
    tray.SetParent(&piece);
    // The tray is already below the piece, so this request would close a loop. It is ignored and
    // the piece stays a root.
    piece.SetParent(&tray);
    EXPECT_EQ(piece.Parent(), nullptr) << "an object never becomes its own descendant";
}

TEST_F(ReferencesAndTransforms, ChildrenKeepTheirOrderAndFindingsFollowIt) {
    auto& container = world->CreateObject("Container");
    for (const char* name : {"A", "B", "C"}) world->CreateObject(name, &container).SetTag("Slot");
    // The order goes from A, B, C to C, A, B here, and to C, B, A once A is moved to index 2.
    container.FindChild("C")->SetAsFirstSibling();
    container.FindChild("A")->SetSiblingIndex(2);
    EXPECT_EQ(container.FirstChild()->Name(), "C");
    EXPECT_EQ(container.LastChild()->Name(), "A");
    EXPECT_EQ(container.FindChild("B")->SiblingIndex(), 1U);
    container.FindChild("B")->SetActive(false);
    std::vector<std::string> tagged;
    for (auto* object : world->FindAllWithTag("Slot")) tagged.push_back(object->Name());
    EXPECT_THAT(tagged, ::testing::ElementsAre("C", "A"));
    // Unlike the tag search above, a path also leads through the inactive B.
    EXPECT_EQ(container.ResolvePath("B/../A"), container.FindChild("A"));
    EXPECT_EQ(container.FindChild("A")->ResolvePath("/"), &container);
    EXPECT_EQ(container.ResolvePath("../Nothing"), nullptr);
}

TEST(RectTransforms, AnchorsAndOffsetsPlaceTheRectangleInItsParent) {
    const Engine::Rect parent{0, 0, 1080, 1920};
    Engine::RectTransform stretched;
    stretched.anchorMin = {0, 0};
    stretched.anchorMax = {1, 1};
    stretched.offsetMin = {20, 40};
    stretched.offsetMax = {-20, -40};
    // The corners are (0 + 20, 0 + 40) and (1080 - 20, 1920 - 40) = (1060, 1880), which leaves a
    // size of 1040 x 1840.
    EXPECT_EQ(stretched.Within(parent), (Engine::Rect{20, 40, 1040, 1840}));

    Engine::RectTransform centred;  // anchors in the middle, 100 x 100 around them
    centred.SetSizeDelta({200, 50});
    // The parent's middle is (540, 960); half of 200 x 50 taken off gives the corner (440, 935).
    // The anchored position then shifts the corner and leaves the size alone.
    EXPECT_EQ(centred.Within(parent), (Engine::Rect{440, 935, 200, 50}));
    centred.SetAnchoredPosition({10, -10});
    EXPECT_EQ(centred.Within(parent), (Engine::Rect{450, 925, 200, 50}));
}

}  // namespace
}  // namespace EngineTest
