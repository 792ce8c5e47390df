// Feeds arbitrary bytes to the scene and template reader as a scene and two templates that may
// include each other, and instantiates the templates: whatever the files hold, building ends
// (a template that includes itself is left out) and nothing crashes.
#include <spdlog/sinks/null_sink.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component_registry.h"
#include "platform/engine/log.h"
#include "platform/engine/register_components.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "velmora/game_structure/game_items/components/game_item_context_setting.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/localisation/object_model/localisable_sprite.h"
#include "velmora/ui/dialogs/object_model/dialog_template.h"

namespace {

// One setting of every kind that scene files give, so that each reader is reached.
class Everything final : public Engine::Component {
public:
    // The gap between 1 and 100 lets a scene carry numbers that match no enumerator, such as 2, as
    // well as ones that do.
    enum class Mode { Off = 0, On = 1, Far = 100 };
    bool flag = false;
    int count = 0;
    unsigned char small = 0;
    float speed = 0.0f;
    double precise = 0.0;
    Mode mode = Mode::Off;
    std::string label;
    Engine::Vector2 offset;
    Engine::Vector3 place;
    Engine::Color tint;
    nlohmann::json raw;
    std::vector<int> counts;
    std::vector<std::vector<std::string>> table;
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Everything> partner;
    std::vector<Engine::Ref<Engine::GameObject>> targets;
    Velmora::GameStructure::MinMax range;
    Velmora::GameStructure::GameItems::ObjectModel::GameItemContext context;
    Velmora::Localisation::ObjectModel::LocalisableSprite sprite;
    Velmora::UI::Dialogs::ObjectModel::DialogTemplateOverride dialog;

    // Ties each name a scene file may use to the member it fills. A member added above also needs
    // its Field line here, or the input has no name by which to reach its reader.
    static void DeclareSettings(Engine::Settings<Everything>& s) {
        s.Field("Flag", &Everything::flag)
            .Field("Count", &Everything::count)
            .Field("Small", &Everything::small)
            .Field("Speed", &Everything::speed)
            .Field("Precise", &Everything::precise)
            .Field("Mode", &Everything::mode)
            .Field("Label", &Everything::label)
            .Field("Offset", &Everything::offset)
            .Field("Place", &Everything::place)
            .Field("Tint", &Everything::tint)
            .Field("Raw", &Everything::raw)
            .Field("Counts", &Everything::counts)
            .Field("Table", &Everything::table)
            .Field("Target", &Everything::target)
            .Field("Partner", &Everything::partner)
            .Field("Targets", &Everything::targets)
            .Field("Range", &Everything::range)
            .Field("Context", &Everything::context)
            .Field("Sprite", &Everything::sprite)
            .Field("Dialog", &Everything::dialog);
    }
};

// Aborts rather than asserts, so the check also holds in builds with NDEBUG, and the fuzzer keeps
// the input that broke it.
void Require(bool condition) {
    if (!condition) std::abort();
}

// Makes the parent folders first, as the run has just removed them. The stream is a temporary, so
// the file is flushed and closed when the statement ends, before anything reads it. Binary mode
// keeps the bytes as they came.
void Write(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The input split at NUL bytes: the scene, then the templates "Fuzz/A" and "Fuzz/B".
std::vector<std::string_view> Parts(std::string_view input) {
    // The parts are views into the fuzzer's buffer, not copies, so they may be used only while
    // that buffer lives.
    std::vector<std::string_view> parts;
    // Stops after two cuts, so the last part keeps any further NUL: "s\0a\0b\0c" gives "s", "a"
    // and "b\0c".
    while (parts.size() < 2) {
        const std::size_t split = input.find('\0');
        if (split == std::string_view::npos) break;
        parts.push_back(input.substr(0, split));
        input.remove_prefix(split + 1);
    }
    parts.push_back(input);
    // Pads with empty views when separators are lacking, so the caller may index 0 to 2 on any
    // input: "s" alone gives "s", "" and "". There are never more than three parts, so nothing is
    // cut off.
    parts.resize(3);
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The process id keeps fuzzers running side by side from deleting each other's files.
    static const std::filesystem::path folder = [] {
        Engine::SetLogSinks({std::make_shared<spdlog::sinks::null_sink_mt>()});
        return std::filesystem::temp_directory_path() /
               ("scene_template_fuzz_" + std::to_string(::getpid()));
    }();
    // Built once, on the first input, and const from then on, so every run's world shares the same
    // registrations.
    static const Engine::ComponentRegistry registry = [] {
        Engine::ComponentRegistry made;
        Engine::RegisterEngineComponents(made);
        made.Register<Everything>("Everything");
        return made;
    }();

    const std::vector<std::string_view> parts = Parts({reinterpret_cast<const char*>(data), size});
    std::filesystem::remove_all(folder);
    Write(folder / "Scenes/Fuzz.json", parts[0]);
    Write(folder / "Fuzz/A.json", parts[1]);
    Write(folder / "Fuzz/B.json", parts[2]);

    // Made anew for each input, after its files are written, so no object from an earlier run is
    // reused. The world is declared after the resources it is given and is therefore destroyed
    // before them.
    Engine::Resources resources(folder);
    Engine::World world(resources, registry, 1);
    world.LoadScene("Fuzz");
    Engine::GameObject* a = world.Instantiate("Fuzz/A");
    Engine::GameObject* b = world.Instantiate("Fuzz/B", a);
    // Covers both outcomes for A: if it was built, B must hang under it; if `a` is null, B must
    // have no parent.
    if (b != nullptr) Require(b->Parent() == a);
    return 0;
}
