/*
 * Loads scenes and templates from JSON files written into a temporary folder, and checks the
 * objects, settings and references that result as well as the warnings logged on the way. Sample
 * is the component the files configure, with a setting for each kind of value, and the
 * SceneLoading fixture registers it and captures the log. Good input must leave the log empty. The
 * tables of bad input and of template inclusions expect exactly one line, while the rest of the
 * scene or template is still built.
 */
#include <gmock/gmock.h>

#include "engine_fixture.h"
#include "platform/engine/json_document.h"
#include "platform/engine/log.h"

namespace EngineTest {
namespace {

// A component with one setting of each kind the scene files use.
class Sample final : public Engine::Component {
public:
    // These initial values are also the expected result of the bad input cases, which compare a
    // loaded component with a fresh Sample. A setting that is refused must leave its member as it
    // is here.
    int count = 0;
    float speed = 1.0f;
    std::string label;
    Engine::Vector2 offset;
    Engine::Color tint;
    std::vector<std::string> names;
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Sample> partner;
    std::vector<Engine::Ref<Engine::GameObject>> targets;
    // The gap between 1 and 100 is on purpose useful to the tests: 7 lies between the smallest and
    // largest value and still names nothing, so a mere range check would let it through.
    enum class Mode { Off = 0, On = 1, Blink = 100 };
    Mode mode = Mode::Off;
    bool awokeWithTarget = false;

    // The strings are the keys used in the scene files and quoted in warnings, so changing one
    // means changing the JSON texts and the expected log fragments below. A key that is not
    // declared here is reported as an unknown setting.
    static void DeclareSettings(Engine::Settings<Sample>& s) {
        s.Field("Count", &Sample::count)
            .Field("Speed", &Sample::speed)
            .Field("Label", &Sample::label)
            .Field("Offset", &Sample::offset)
            .Field("Tint", &Sample::tint)
            .Field("Names", &Sample::names)
            .Field("Target", &Sample::target)
            .Field("Partner", &Sample::partner)
            .Field("Mode", &Sample::mode)
            .Field("Targets", &Sample::targets);
    }

protected:
    // Notes whether target was already set at this moment. Looking at target after loading could
    // not tell a reference resolved before Awake from one resolved later.
    void Awake() override { awokeWithTarget = static_cast<bool>(target); }
};

class SceneLoading : public WorldTest {
protected:
    // The type name must be known before a scene is loaded, since a "type" that is not registered
    // is warned about and gives no component.
    SceneLoading() { registry.Register<Sample>("Sample"); }

    Engine::LogCapture log;
};

TEST_F(SceneLoading, BuildsObjectsWithTheirSettingsAndResolvedReferences) {
    // Reference paths start at the object that carries the component: "Pieces/First" goes down
    // from Board, while "../Tray" goes up one level and down to its neighbour. Tray comes later in
    // the file than the component that names it, so references can only be resolved once the
    // objects exist.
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
    // The file gives two numbers for the position, and z stays 0.
    EXPECT_EQ(board->Position(), (Engine::Vector3{1, 2, 0}));
    EXPECT_FLOAT_EQ(board->Rotation(), 90.0f);
    auto* sample = board->GetComponent<Sample>();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->count, 3);
    EXPECT_FLOAT_EQ(sample->speed, 2.5f);
    EXPECT_EQ(sample->label, "board");
    EXPECT_EQ(sample->offset, (Engine::Vector2{4, 5}));
    // The last two digits of the tint are its alpha: hexadecimal 80 is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(sample->tint.a, 128.0f / 255.0f, 1e-6);
    EXPECT_THAT(sample->names, ::testing::ElementsAre("a", "b"));
    // First is inactive, yet both the reference and FindChild reach it. World::Find further down
    // skips it unless asked to include inactive objects.
    EXPECT_EQ(sample->target.Get(), board->FindChild("Pieces/First"));
    EXPECT_TRUE(sample->awokeWithTarget) << "references are resolved before any Awake";
    auto* tray = world->Find("Tray");
    ASSERT_NE(tray, nullptr);
    // Partner is a reference to a component, so the path leads to an object and the Sample on it
    // is taken, even though that one is disabled.
    EXPECT_EQ(sample->partner.Get(), tray->GetComponent<Sample>());
    EXPECT_FALSE(tray->GetComponent<Sample>()->Enabled());
    EXPECT_EQ(world->Find("First"), nullptr) << "inactive objects are found only on request";
    EXPECT_NE(world->Find("First", Engine::Inactive::Include), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SceneLoading, TemplatesInstantiateAsCloneAndNestOtherTemplates) {
    folder.Write("Dialog/Parts/OkButton.json",
                 R"({"name": "OkButton", "components": [{"type": "Sample"}]})");
    // The entry that includes a template may override its root: here name and active come from
    // this file, while the Sample component comes from the OkButton file.
    folder.Write("Dialog/GeneralMessage.json", R"({"name": "GeneralMessage", "children": [
        {"template": "Dialog/Parts/OkButton", "name": "Ok", "active": false}]})");
    auto& canvas = world->CreateObject("Canvas");
    auto* first = world->Instantiate("Dialog/GeneralMessage", &canvas);
    // A backslash in the path must lead to the same template as a slash.
    auto* second = world->Instantiate("Dialog\\GeneralMessage", &canvas);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The instance's root gets "(Clone)" added to its name. The nested root keeps the plain name
    // "Ok", otherwise FindChild below would miss it.
    EXPECT_EQ(first->Name(), "GeneralMessage(Clone)");
    EXPECT_EQ(first->Parent(), &canvas);
    auto* ok = first->FindChild("Ok");
    ASSERT_NE(ok, nullptr) << "the override renames the nested template's root";
    EXPECT_FALSE(ok->ActiveSelf());
    EXPECT_NE(ok->GetComponent<Sample>(), nullptr);
    EXPECT_EQ(canvas.ChildCount(), 2U);
}

TEST_F(SceneLoading, PersistentObjectsSurviveSceneChangesAndReferencesToTheRestDie) {
    folder.Write("Scenes/One.json",
                 R"({"children": [{"name": "Manager", "persistent": true}, {"name": "Level"}]})");
    folder.Write("Scenes/Two.json", R"({"children": [{"name": "Menu"}]})");
    world->LoadScene("One");
    // Held as Ref because a Ref turns false once its object is gone. A plain pointer to Level
    // would dangle after the second load and could not be tested.
    Engine::Ref<Engine::GameObject> manager = world->Find("Manager");
    Engine::Ref<Engine::GameObject> level = world->Find("Level");
    auto& kept = world->CreateObject("Kept");
    // The second way to persist: Manager is marked in the scene file, Kept by this call on an
    // object made in code.
    world->DontDestroyOnLoad(kept);
    world->LoadScene("Two");
    EXPECT_TRUE(manager);
    EXPECT_FALSE(level);
    EXPECT_NE(world->Find("Kept"), nullptr);
    EXPECT_NE(world->Find("Menu"), nullptr);
    // Manager, Kept and Menu are the three roots; Level went with its scene.
    EXPECT_EQ(world->RootCount(), 3U);
}

TEST_F(SceneLoading, ASceneChangeAskedForDuringAFrameHappensAtItsEnd) {
    folder.Write("Scenes/Next.json", R"({"children": [{"name": "Next"}]})");
    auto& old = world->CreateObject("Old");
    Engine::Ref<Engine::GameObject> oldRef = old;
    world->AddFrameStep(Engine::FramePhase::AfterUpdate, [&] {
        // The scene name is empty until a scene has been loaded, so the step asks for the change
        // once and not again after it has happened.
        if (world->SceneName().empty()) {
            world->LoadScene("Next");
            // Checked right after the request, still inside the step. Freeing objects here would
            // pull them from under code that is running in the same frame.
            EXPECT_TRUE(oldRef) << "nothing is freed in the middle of the frame";
        }
    });
    world->Frame();
    EXPECT_FALSE(oldRef);
    EXPECT_NE(world->Find("Next"), nullptr);
}

// One faulty scene and the warning it must cause. An empty file means that nothing is written,
// which is the case of the missing scene. What becomes the test's name, so it has to differ from
// row to row.
struct BadInput {
    const char* what;
    const char* file;
    std::string text;
    const char* logged;  // a fragment of the one warning
};

// A scene whose object carries a value nested depth arrays deep.
std::string NestedScene(int depth) {
    // A depth of 3 gives the value [[[]]]. The braces and brackets around it add five more levels,
    // so a depth equal to the limit already makes the whole document too deep.
    return R"({"children": [{"name": "Deep", "components": [{"type": "Sample", "Names": )" +
           std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + "}]}]}";
}

// An object "Fine" with one Sample carrying the given settings.
std::string FineSample(const std::string& settings) {
    // The settings are pasted in as raw JSON after the type, so they must be complete "key": value
    // pairs, separated by commas if there are several.
    return R"({"children": [{"name": "Fine", "components": [{"type": "Sample", )" + settings +
           "}]}]}";
}

class SceneLoadingBadInput : public SceneLoading, public ::testing::WithParamInterface<BadInput> {};

TEST_P(SceneLoadingBadInput, GivesOneWarningNamingTheFileAndKeepsTheDefaults) {
    const BadInput& bad = GetParam();
    if (*bad.file != '\0') folder.Write(bad.file, bad.text);
    world->LoadScene("Broken");
    // Exactly one line, so a fault must neither pass in silence nor be reported again by a later
    // stage of loading.
    EXPECT_EQ(log.Lines().size(), 1U) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains("Scenes/Broken")) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains(bad.logged)) << ::testing::PrintToString(log.Lines());
    // The text itself tells whether there is an object to look at. A missing, unparsable or too
    // deeply nested scene has no "Fine", and its check ends with the warning.
    if (bad.text.find("Fine") == std::string::npos) return;
    Engine::GameObject* fine = world->Find("Fine");
    ASSERT_NE(fine, nullptr) << "the rest of the scene still loads";
    // Some rows put the fault into the object and not into a component, so Fine may have no
    // Sample, and the defaults are compared just where there is one.
    if (const Sample* sample = fine->GetComponent<Sample>()) {
        const Sample defaults;
        EXPECT_EQ(sample->count, defaults.count);
        EXPECT_EQ(sample->speed, defaults.speed);
        EXPECT_EQ(sample->offset, defaults.offset);
        EXPECT_EQ(sample->names, defaults.names);
        EXPECT_EQ(sample->mode, defaults.mode);
        // A list is taken whole or not at all: "." in [".", 5, ".."] is a valid path, but the 5
        // makes the setting fail and no element may remain. The comparison of names above checks
        // the same for ["a", 5].
        EXPECT_TRUE(sample->targets.empty());
    }
}

// The numbers are chosen to be valid JSON that the member cannot hold: 3000000000 is above the
// largest int, 2147483647, and both 1e300 and -1e40 lie beyond the range of a float, about 3.4e38.
// Where a row has a broken neighbour next to Fine, it checks that the neighbour's fault does not
// stop the siblings. An object whose own name is unusable appears in the warning as 'GameObject'.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoadingBadInput,
    ::testing::Values(
        BadInput{"missing scene", "", "", "missing"},
        BadInput{"not JSON", "Scenes/Broken.json", "{\"children\": [", "not valid JSON"},
        BadInput{"nested far too deep", "Scenes/Broken.json", NestedScene(100000),
                 "nested deeper than"},
        BadInput{"nested just too deep", "Scenes/Broken.json", NestedScene(Engine::kJsonDepthLimit),
                 "nested deeper than"},
        BadInput{
            "unknown component", "Scenes/Broken.json",
            R"({"children": [{"name": "Fine", "components": [{"type": "Nope"}, {"type": "Sample"}]}]})",
            "unknown component type \"Nope\""},
        BadInput{"wrong setting type", "Scenes/Broken.json", FineSample(R"("Count": "three")"),
                 "setting \"Count\" of Sample on 'Fine' must be an integer"},
        BadInput{"integer out of range", "Scenes/Broken.json", FineSample(R"("Count": 3000000000)"),
                 "setting \"Count\""},
        BadInput{"number out of range", "Scenes/Broken.json", FineSample(R"("Speed": 1e300)"),
                 "setting \"Speed\""},
        BadInput{"enumeration value out of range", "Scenes/Broken.json", FineSample(R"("Mode": 7)"),
                 "setting \"Mode\" of Sample on 'Fine' must be the number of a named value"},
        BadInput{"enumeration value of another type", "Scenes/Broken.json",
                 FineSample(R"("Mode": 1.5)"), "setting \"Mode\""},
        BadInput{"list too long", "Scenes/Broken.json", FineSample(R"("Offset": [1, 2, 3])"),
                 "setting \"Offset\""},
        BadInput{"list too short", "Scenes/Broken.json", FineSample(R"("Offset": [1])"),
                 "setting \"Offset\""},
        BadInput{"list with one wrong element", "Scenes/Broken.json",
                 FineSample(R"("Names": ["a", 5])"), "setting \"Names\""},
        BadInput{"list of references with one wrong element", "Scenes/Broken.json",
                 FineSample(R"("Targets": [".", 5, ".."])"), "setting \"Targets\""},
        BadInput{"unknown setting", "Scenes/Broken.json", FineSample(R"("Colour": 1)"),
                 "no setting \"Colour\""},
        BadInput{"path leading nowhere", "Scenes/Broken.json",
                 FineSample(R"("Target": "../Nothing")"), "'../Nothing' from 'Fine' leads nowhere"},
        BadInput{"missing template", "Scenes/Broken.json",
                 R"({"children": [{"template": "Nowhere/Gone"}, {"name": "Fine"}]})",
                 "Nowhere/Gone"},
        BadInput{"name of the wrong type", "Scenes/Broken.json",
                 R"({"children": [{"name": 5}, {"name": "Fine"}]})",
                 "\"name\" of 'GameObject' must be a string"},
        BadInput{"tag of the wrong type", "Scenes/Broken.json",
                 R"({"children": [{"name": "Fine", "tag": []}]})",
                 "\"tag\" of 'Fine' must be a string"},
        BadInput{"activity of the wrong type", "Scenes/Broken.json",
                 R"({"children": [{"name": "Fine", "active": "no"}]})", "\"active\" of 'Fine'"},
        BadInput{"wrong transform", "Scenes/Broken.json",
                 R"({"children": [{"name": "Fine", "transform": {"position": "left"}}]})",
                 "position"},
        BadInput{"rotation out of range", "Scenes/Broken.json",
                 R"({"children": [{"name": "Fine", "transform": {"rotation": -1e40}}]})",
                 "rotation"},
        BadInput{"rect point of the wrong length", "Scenes/Broken.json",
                 R"({"children": [{"name": "Fine", "rect": {"pivot": [0.5]}}]})",
                 "rect \"pivot\" of 'Fine'"}),
    [](const ::testing::TestParamInfo<BadInput>& param) {
        std::string name = param.param.what;
        // GoogleTest takes letters, digits and underscores in a parameter's name, so "not JSON"
        // becomes not_JSON. Two descriptions that differ only in replaced characters would clash.
        // The cast in the test is needed because isalnum is undefined for a negative char.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// The counterpart of the range cases above: the largest int, a float just inside its limit of
// about -3.4e38 and the highest named Mode must arrive unchanged and without a warning.
TEST_F(SceneLoading, ValuesJustWithinTheirRangesAreRead) {
    folder.Write(
        "Scenes/Edges.json",
        FineSample(R"("Count": 2147483647, "Speed": -3e38, "Mode": 100, "Targets": [".", null])"));
    world->LoadScene("Edges");
    const Sample* sample = world->Find("Fine")->GetComponent<Sample>();
    // An ASSERT, since the two elements are indexed next. The null keeps its place in the list as
    // an empty reference and is not an error, unlike the number 5 in the bad input.
    ASSERT_EQ(sample->targets.size(), 2U);
    EXPECT_EQ(sample->targets[0].Get(), world->Find("Fine")) << "a list of references resolves";
    EXPECT_FALSE(sample->targets[1]);
    EXPECT_EQ(sample->count, 2147483647);
    EXPECT_FLOAT_EQ(sample->speed, -3e38f);
    EXPECT_EQ(sample->mode, Sample::Mode::Blink);
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
}

// Template files, by name, and the template to instantiate.
struct Inclusion {
    const char* what;
    // Names come without ".json", which the test adds. The first entry is the template that gets
    // instantiated, so the order matters.
    std::vector<std::pair<std::string, std::string>> files;
    const char* logged;
    std::size_t objects;  // that the instance ends up with, itself included
};

class TemplateInclusion : public SceneLoading, public ::testing::WithParamInterface<Inclusion> {};

// Walks the tree depth first and counts the object itself, so a template whose inclusions were all
// left out gives 1.
std::size_t CountObjects(const Engine::GameObject& object) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) count += CountObjects(*object.Child(i));
    return count;
}

TEST_P(TemplateInclusion, IsLeftOutWithOneWarning) {
    for (const auto& [name, text] : GetParam().files) folder.Write(name + ".json", text);
    // The null parent makes the instance a root. It must exist even though an inclusion inside it
    // is refused: the inclusion is dropped, not the template around it.
    Engine::GameObject* instance = world->Instantiate(GetParam().files.front().first, nullptr);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(CountObjects(*instance), GetParam().objects);
    // One line however often the inclusion is met; the template that includes itself three times
    // must not log three.
    EXPECT_EQ(log.Lines().size(), 1U) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains(GetParam().logged)) << ::testing::PrintToString(log.Lines());
}

// Template T0 includes T1, T1 includes T2, and so on up to Tlast, which is plain.
std::vector<std::pair<std::string, std::string>> TemplateChain(int last) {
    std::vector<std::pair<std::string, std::string>> files;
    // For last = 2 this writes T0 including T1 and T1 including T2, and the line after the loop
    // adds the plain T2, three files in all. T0 comes first because the test instantiates the
    // first entry.
    for (int i = 0; i < last; ++i) {
        const std::string next = "Chain/T" + std::to_string(i + 1);
        files.emplace_back("Chain/T" + std::to_string(i),
                           R"({"name": "T", "children": [{"template": ")" + next + R"("}]})");
    }
    files.emplace_back("Chain/T" + std::to_string(last), R"({"name": "Leaf"})");
    return files;
}

// The counts follow from what is left out. Including itself three times leaves A and Kept, so 2.
// Through another template, A gets two B objects whose inclusions of A are dropped, so 3. The
// chain has 41 templates, T0 to T40, of which T0 to T16 are built and the rest is cut off, so 17.
// The spelling with a backslash must be recognised as the same template, or the loop would go on
// until the depth limit and give a different warning.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateInclusion,
    ::testing::Values(
        Inclusion{"itself once",
                  {{"Loop/A", R"({"name": "A", "children": [{"template": "Loop/A"}]})"}},
                  "\"Loop/A\" includes itself",
                  1},
        Inclusion{"itself three times",
                  {{"Loop/A",
                    R"({"name": "A", "children": [{"template": "Loop/A"}, {"template": "Loop/A"},
                                {"name": "Kept", "children": [{"template": "Loop/A"}]}]})"}},
                  "includes itself",
                  2},
        Inclusion{"itself by another spelling",
                  {{"Loop/A", R"({"name": "A", "children": [{"template": "Loop\\A"}]})"}},
                  "includes itself",
                  1},
        Inclusion{
            "itself through another",
            {{"Loop/A",
              R"({"name": "A", "children": [{"template": "Loop/B"}, {"template": "Loop/B"}]})"},
             {"Loop/B",
              R"({"name": "B", "children": [{"template": "Loop/A"}, {"template": "Loop/A"}]})"}},
            "\"Loop/A\" includes itself",
            3},
        Inclusion{"nested too deep", TemplateChain(40), "templates nest deeper than", 17}),
    [](const ::testing::TestParamInfo<Inclusion>& param) {
        std::string name = param.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Repetition is not recursion: a template may not occur inside itself, but it may be used again
// beside itself. A check that merely remembered which templates had been seen would wrongly refuse
// the second Leaf.
TEST_F(SceneLoading, ATemplateMayAppearManyTimesSideBySide) {
    folder.Write("Parts/Leaf.json", R"({"name": "Leaf", "tag": "Leaf"})");
    folder.Write(
        "Parts/Pair.json",
        R"({"name": "Pair", "children": [{"template": "Parts/Leaf"}, {"template": "Parts/Leaf"}]})");
    folder.Write("Scenes/Twice.json",
                 R"({"children": [{"template": "Parts/Pair"}, {"template": "Parts/Pair"}]})");
    world->LoadScene("Twice");
    // Two Pairs with two Leaf objects each make four. Counting by tag also shows that the tag set
    // in the template file reaches the instances.
    EXPECT_EQ(world->FindAllWithTag("Leaf").size(), 4U);
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
}

}  // namespace
}  // namespace EngineTest
