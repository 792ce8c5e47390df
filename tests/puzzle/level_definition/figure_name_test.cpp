// The figure names of designed levels: read from the definition, looked up in the game's
// tables, and a text in every language for each name a shipped level carries.
#include "puzzle/level_definition/figure_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/game_resources_folder.h"
#include "platform/engine/resources.h"
#include "puzzle/level_definition/level_definition.h"
#include "puzzle/level_definition/level_writer.h"
#include "tests/support/global_stores.h"
#include "tests/support/temporary_folder.h"
#include "velmora/localisation/localisation_host.h"
#include "velmora/localisation/localise_text.h"

namespace {

namespace fs = std::filesystem;
using Store = Velmora::Localisation::LocaliseText;

// Serves both as the languages the store may use and as those checked for every figure name, so a
// language missing here goes untested.
const std::vector<std::string> kLanguages{"English", "German", "French", "Spanish"};

struct KeyCase {
    const char* name;
    const char* definition;
    std::optional<std::string> key;
};

class FigureNameKeyOf : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FigureNameKeyOf, Definition) {
    EXPECT_EQ(FigureNameKey(nlohmann::json::parse(GetParam().definition)), GetParam().key);
}

// Only a non-empty string under "figure" in an object is a key. Everything else gives no key
// instead of an exception, even an array that holds the same words.
INSTANTIATE_TEST_SUITE_P(
    Cases, FigureNameKeyOf,
    ::testing::Values(KeyCase{"Named", R"({"figure": "Figure.Cat", "pieces": []})", "Figure.Cat"},
                      KeyCase{"Unnamed", R"({"level": 3, "pieces": []})", std::nullopt},
                      KeyCase{"EmptyName", R"({"figure": "", "pieces": []})", std::nullopt},
                      KeyCase{"NumberName", R"({"figure": 7, "pieces": []})", std::nullopt},
                      KeyCase{"NotAnObject", R"(["figure", "Figure.Cat"])", std::nullopt}),
    [](const ::testing::TestParamInfo<KeyCase>& keyCase) {
        return std::string(keyCase.param.name);
    });

// Reads the game's own tables, as the game manager finds them.
class ResourcesHost final : public Velmora::Localisation::ILocalisationHost {
public:
    // Keeps a reference, so the resources must outlive the host.
    explicit ResourcesHost(Engine::Resources& resources) : resources_(resources) {}
    [[nodiscard]] std::optional<std::string> ResourceText(std::string_view name) const override {
        return resources_.Text(name);
    }
    // Answers from the same resources as ResourceText, so both lookups see the same tables.
    [[nodiscard]] std::optional<std::string> GameResourceText(
        std::string_view name) const override {
        return resources_.Text(name);
    }
    // A fixed language keeps the tests independent of the machine they run on.
    [[nodiscard]] std::string SystemLanguageName() const override { return "English"; }
    // Messages have no receiver here; each is destroyed when its pointer goes out of scope.
    void SafeQueueMessage(std::unique_ptr<Velmora::Messaging::BaseMessage> /*message*/) override {}

private:
    Engine::Resources& resources_;
};

class ShippedFigureNames : public ::testing::Test {
protected:
    void SetUp() override {
        // The host comes first because the store reads its tables through it. The languages are
        // also set before LoadDictionary, so the dictionary is loaded with both in place.
        Store::SetHost(&host);
        Store::SetAllowedLanguages(kLanguages);
        Store::LoadDictionary();
    }

    // Level number → its definition, for every definition shipped.
    std::map<int, nlohmann::json> Definitions() {
        std::map<int, nlohmann::json> definitions;
        // The folder is walked only to find the names. The text itself is read through the
        // resources under a name such as Level\Level_17, with a backslash and no extension.
        for (const auto& entry : fs::directory_iterator(resources.Root() / "Level")) {
            if (entry.path().extension() != ".json") continue;
            const std::string stem = entry.path().stem().string();
            const auto text = resources.Text("Level\\" + stem);
            // A definition that cannot be read or parsed is left out without a failure here; the
            // count of 48 in the test below catches it.
            if (!text) continue;
            const auto definition = ParseLevelDefinition(*text, stem);
            // For "Level_17" the underscore is at index 5, so the text from index 6, "17", becomes
            // the key. A name with no number after the underscore makes std::stoi throw, and two
            // files with the same number would leave one entry.
            if (definition) definitions[std::stoi(stem.substr(stem.find('_') + 1))] = *definition;
        }
        return definitions;
    }

    // Members are built in this order: the guard needs the folder's path and the host needs the
    // resources, so the declarations must not be rearranged.
    TestSupport::TemporaryFolder folder;
    TestSupport::GlobalStoresGuard stores{folder.Path()};
    Engine::Resources resources{Engine::GameResourcesFolder()};
    ResourcesHost host{resources};
};

TEST_F(ShippedFigureNames, EveryDesignedLevelHasItsOwnNameInEveryLanguage) {
    const std::map<int, nlohmann::json> definitions = Definitions();
    // Stops the test at once, since a missing level would otherwise escape the checks in the loop.
    ASSERT_EQ(definitions.size(), 48u);
    std::map<std::string, int> levelOfKey;
    for (const auto& [level, definition] : definitions) {
        const std::optional<std::string> key = FigureNameKey(definition);
        ASSERT_TRUE(key) << "level " << level << " names no figure";
        // emplace leaves an existing entry alone. For a key already used, fresh is false and other
        // points to the earlier level, so the message can name both.
        const auto [other, fresh] = levelOfKey.emplace(*key, level);
        EXPECT_TRUE(fresh) << "levels " << other->second << " and " << level << " are both "
                           << *key;
        // Each language is asked for by name, so the check does not depend on the current
        // language.
        for (const std::string& language : kLanguages) {
            const auto text = Store::Get(*key, language, true);
            EXPECT_TRUE(text && !text->empty())
                << "level " << level << ": " << *key << " has no " << language << " text";
        }
    }
}

TEST_F(ShippedFigureNames, ShowsTheNameInTheCurrentLanguageAndNothingWithoutOne) {
    const auto named = nlohmann::json::parse(R"({"figure": "Figure.Cat", "pieces": []})");
    const auto unknown = nlohmann::json::parse(R"({"figure": "Figure.Unicorn", "pieces": []})");
    const auto unnamed = nlohmann::json::parse(R"({"pieces": []})");
    // German differs from the host's English, so "Katze" can only come from the language set here.
    Store::SetLanguage("German");
    EXPECT_EQ(FigureName(&named), "Katze");
    // A key without a text shows nothing rather than the key.
    EXPECT_EQ(FigureName(&unknown), "");
    EXPECT_EQ(FigureName(&unnamed), "");
    // A level without a definition is passed as a null pointer and has no name either.
    EXPECT_EQ(FigureName(nullptr), "");
}

}  // namespace

namespace {

// Laying a figure out anew in the authoring keeps the name its definition had.
TEST(WithFigureNameOf, CarriesTheNameOfTheDefinitionItReplaces) {
    TestSupport::TemporaryFolder folder;
    // ordered_json keeps the keys in the order they were inserted, which matters for a definition
    // that is written back to a file.
    const nlohmann::ordered_json laidOut = {{"level", 17}, {"pieces", nlohmann::json::array()}};
    folder.Write("named.json", R"({"level": 17, "figure": "Figure.Sailboat", "pieces": []})");
    folder.Write("unnamed.json", R"({"level": 17, "pieces": []})");
    // The text ends after the colon, so the file exists but cannot be parsed.
    folder.Write("broken.json", "{\"figure\": ");
    const fs::path named = folder.Path() / "named.json";
    const fs::path unnamed = folder.Path() / "unnamed.json";
    const fs::path broken = folder.Path() / "broken.json";
    // Only the name comes from the old file; the pieces are those of the new layout.
    EXPECT_EQ(WithFigureNameOf(named, laidOut)["figure"], "Figure.Sailboat");
    EXPECT_EQ(WithFigureNameOf(named, laidOut)["pieces"], laidOut["pieces"]);
    // Without a name to carry over, the layout comes back unchanged, with no empty "figure" added.
    // A file that is broken or missing counts the same as one without a name.
    for (const fs::path& path : {unnamed, broken, folder.Path() / "missing.json"})
        EXPECT_EQ(WithFigureNameOf(path, laidOut), laidOut) << path;
}

}  // namespace
