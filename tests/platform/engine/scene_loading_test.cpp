/*
 * Checks how a world builds objects from JSON scenes and templates, replaces one scene with
 * another and reports faulty files. Each test writes its files into the test folder and then loads
 * them by name, without the folder's full path or the extension. Sample offers settings of several
 * kinds and is registered by the fixture under the type name the files use. The captured log is
 * the second result: the sound scene must leave it empty, and each faulty one must add exactly one
 * warning while the rest of its objects still load.
 */
#include <gmock/gmock.h>

#include "engine_fixture.h"
#include "platform/engine/log.h"

namespace EngineTest {
namespace {

// A component with one setting of each kind the scene files use.
class Sample final : public Engine::Component {
public:
    int count = 0;
    float speed = 1.0f;
    std::string label;
    Engine::Vector2 offset;
    Engine::Color tint;
    std::vector<std::string> names;
    // Both kinds of reference are written in the file as a path from the component's own object.
    // For a component reference, the component is then looked up on the object the path leads to.
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Sample> partner;
    // Not a setting; it keeps what Awake saw.
    bool awokeWithTarget = false;

    // Ties each key of the scene file to a member. The member's type decides what the file may
    // hold, so text for Count is refused as not an integer, and a key that is not listed here is
    // reported.
    static void DeclareSettings(Engine::Settings<Sample>& s) {
        s.Field("Count", &Sample::count)
            .Field("Speed", &Sample::speed)
            .Field("Label", &Sample::label)
            .Field("Offset", &Sample::offset)
            .Field("Tint", &Sample::tint)
            .Field("Names", &Sample::names)
            .Field("Target", &Sample::target)
            .Field("Partner", &Sample::partner);
    }

protected:
    // Looking at target only after loading could not tell whether it was set before or after
    // Awake, so the state is noted at this moment.
    void Awake() override { awokeWithTarget = static_cast<bool>(target); }
};

class SceneLoading : public WorldTest {
protected:
    // Has to happen before any scene is loaded, as a type that is not registered gives a warning
    // instead of a component.
    SceneLoading() { registry.Register<Sample>("Sample"); }

    Engine::LogCapture log;
};

TEST_F(SceneLoading, BuildsObjectsWithTheirSettingsAndResolvedReferences) {
    // The two paths lead in different directions: "Pieces/First" goes down from Board, and
    // "../Tray" goes up and across to an object that stands later in the file. The second can be
    // resolved only once the whole scene is built.
    folder.Write("Scenes/Main.json", R"({"name": "Main", "children": [
        {"name": "Board", "tag": "Board", "transform": {"position": [1, 2], "rotation": 90, "scale": 2},
         "components": [{"type": "Sample", "Count": 3, "Speed": 2.5, "Label": "board", "Offset": [4, 5],
                         "Tint": "#FF000080", "Names": ["a", "b"], "Target": "Pieces/First",
                         "Partner": "../Tray"}],
         "children": [{"name": "Pieces", "children": [{"name": "First", "active": false}]}]},
        {"name": "Tray", "components": [{"type": "Sample", "enabled": false}]}]})");
    world->LoadScene("Main");

    EXPECT_EQ(world->SceneName(), "Main");
    auto* board = world->Find("Board");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Tag(), "Board");
    // The file gives only two numbers for the position; depth is then 0.
    EXPECT_EQ(board->Position(), (Engine::Vector3{1, 2, 0}));
    EXPECT_FLOAT_EQ(board->Rotation(), 90.0f);
    auto* sample = board->GetComponent<Sample>();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->count, 3);
    EXPECT_FLOAT_EQ(sample->speed, 2.5f);
    EXPECT_EQ(sample->label, "board");
    EXPECT_EQ(sample->offset, (Engine::Vector2{4, 5}));
    // The last two digits are the alpha: hexadecimal 80 is 128, which gives 128 / 255, about
    // 0.502.
    EXPECT_NEAR(sample->tint.a, 128.0f / 255.0f, 1e-6);
    EXPECT_THAT(sample->names, ::testing::ElementsAre("a", "b"));
    // The target is inactive, yet both the reference and the child path reach it; only the search
    // through the world passes over it.
    EXPECT_EQ(sample->target.Get(), board->FindChild("Pieces/First"));
    EXPECT_TRUE(sample->awokeWithTarget) << "references are resolved before any Awake";
    auto* tray = world->Find("Tray");
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(sample->partner.Get(), tray->GetComponent<Sample>());
    EXPECT_FALSE(tray->GetComponent<Sample>()->Enabled());
    EXPECT_EQ(world->Find("First"), nullptr) << "inactive objects are found only on request";
    EXPECT_NE(world->Find("First", Engine::Inactive::Include), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SceneLoading, TemplatesInstantiateAsCloneAndNestOtherTemplates) {
    folder.Write("Dialog/Parts/OkButton.json", R"({"name": "OkButton", "components": [{"type": "Sample"}]})");
    // The nested entry names a template and overrides two of its values, while the Sample
    // component still comes from the template itself.
    folder.Write("Dialog/GeneralMessage.json", R"({"name": "GeneralMessage", "children": [
        {"template": "Dialog/Parts/OkButton", "name": "Ok", "active": false}]})");
    auto& canvas = world->CreateObject("Canvas");
    auto* first = world->Instantiate("Dialog/GeneralMessage", &canvas);
    // The same template with a backslash in its path, which must be found just as well.
    auto* second = world->Instantiate("Dialog\\GeneralMessage", &canvas);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The suffix goes on the root of the new copy; the nested "Ok" keeps its plain name.
    EXPECT_EQ(first->Name(), "GeneralMessage(Clone)");
    EXPECT_EQ(first->Parent(), &canvas);
    auto* ok = first->FindChild("Ok");
    ASSERT_NE(ok, nullptr) << "the override renames the nested template's root";
    EXPECT_FALSE(ok->ActiveSelf());
    EXPECT_NE(ok->GetComponent<Sample>(), nullptr);
    EXPECT_EQ(canvas.ChildCount(), 2U);
}

TEST_F(SceneLoading, PersistentObjectsSurviveSceneChangesAndReferencesToTheRestDie) {
    folder.Write("Scenes/One.json", R"({"children": [{"name": "Manager", "persistent": true}, {"name": "Level"}]})");
    folder.Write("Scenes/Two.json", R"({"children": [{"name": "Menu"}]})");
    world->LoadScene("One");
    Engine::Ref<Engine::GameObject> manager = world->Find("Manager");
    Engine::Ref<Engine::GameObject> level = world->Find("Level");
    auto& kept = world->CreateObject("Kept");
    // Does in code what "persistent" does for Manager in the file, so both ways of keeping an
    // object are covered.
    world->DontDestroyOnLoad(kept);
    // Outside a frame the change happens within the call, so the checks can follow at once.
    world->LoadScene("Two");
    EXPECT_TRUE(manager);
    EXPECT_FALSE(level);
    EXPECT_NE(world->Find("Kept"), nullptr);
    EXPECT_NE(world->Find("Menu"), nullptr);
    // Manager, Kept and Menu; Level went with its scene.
    EXPECT_EQ(world->RootCount(), 3U);
}

TEST_F(SceneLoading, ASceneChangeAskedForDuringAFrameHappensAtItsEnd) {
    folder.Write("Scenes/Next.json", R"({"children": [{"name": "Next"}]})");
    auto& old = world->CreateObject("Old");
    Engine::Ref<Engine::GameObject> oldRef = old;
    world->AddFrameStep(Engine::FramePhase::AfterUpdate, [&] {
        // The name is empty while no scene has been loaded, so the request is made in this first
        // frame.
        if (world->SceneName().empty()) {
            world->LoadScene("Next");
            EXPECT_TRUE(oldRef) << "nothing is freed in the middle of the frame";
        }
    });
    world->Frame();
    EXPECT_FALSE(oldRef);
    EXPECT_NE(world->Find("Next"), nullptr);
}

// One faulty scene and the warning it must lead to. The pointers refer to string literals, which
// live as long as the program.
struct BadInput {
    const char* what;
    // Empty when the case needs no file at all.
    const char* file;
    const char* text;
    const char* logged;  // a fragment of the one warning
};

// Joins the scene fixture, with its registered type and log, to the table of cases, so each case
// starts with a fresh world and an empty log.
class SceneLoadingBadInput : public SceneLoading, public ::testing::WithParamInterface<BadInput> {};

TEST_P(SceneLoadingBadInput, GivesOneWarningNamingTheFileAndLoadsTheRest) {
    const BadInput& bad = GetParam();
    // With an empty file name nothing is written, which is how the missing scene comes about.
    if (*bad.file != '\0') folder.Write(bad.file, bad.text);
    world->LoadScene("Broken");
    // A count of exactly one also catches a fault that is reported twice or that sets off further
    // warnings. The full log is printed on failure.
    EXPECT_EQ(log.Lines().size(), 1U) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains("Scenes/Broken")) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains(bad.logged)) << ::testing::PrintToString(log.Lines());
    // The object name in the text marks the cases where something can still be loaded. A missing
    // file or broken JSON has no such object, so the check is left out there.
    if (std::string(bad.text).find("Fine") != std::string::npos) {
        EXPECT_NE(world->Find("Fine"), nullptr) << "the rest of the scene still loads";
    }
}

// Each row holds a single fault. Where a row has a Fine object, the fault sits on it or just
// before it, so finding Fine shows that loading went on past the fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoadingBadInput,
    ::testing::Values(
        BadInput{"missing scene", "", "", "missing"},
        BadInput{"not JSON", "Scenes/Broken.json", "{\"children\": [", "not valid JSON"},
        BadInput{"unknown component", "Scenes/Broken.json",
                 R"({"children": [{"name": "Fine", "components": [{"type": "Nope"}, {"type": "Sample"}]}]})",
                 "unknown component type \"Nope\""},
        BadInput{"wrong setting type", "Scenes/Broken.json",
                 R"({"children": [{"name": "Fine", "components": [{"type": "Sample", "Count": "three"}]}]})",
                 "setting \"Count\" of Sample on 'Fine' must be integer"},
        BadInput{"unknown setting", "Scenes/Broken.json",
                 R"({"children": [{"name": "Fine", "components": [{"type": "Sample", "Colour": 1}]}]})",
                 "no setting \"Colour\""},
        BadInput{"path leading nowhere", "Scenes/Broken.json",
                 R"({"children": [{"name": "Fine", "components": [{"type": "Sample", "Target": "../Nothing"}]}]})",
                 "'../Nothing' from 'Fine' leads nowhere"},
        BadInput{"missing template", "Scenes/Broken.json",
                 R"({"children": [{"template": "Nowhere/Gone"}, {"name": "Fine"}]})", "Nowhere/Gone"},
        BadInput{"wrong transform", "Scenes/Broken.json",
                 R"({"children": [{"name": "Fine", "transform": {"position": "left"}}]})", "position"}),
    [](const ::testing::TestParamInfo<BadInput>& param) {
        // Test names may not contain spaces, so "unknown component" becomes "unknown_component".
        // The descriptions must stay distinct after this, as each name may occur once.
        std::string name = param.param.what;
        // The cast is needed because std::isalnum is undefined for negative values, which a plain
        // char can hold.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}  // namespace
}  // namespace EngineTest
