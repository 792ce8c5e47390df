// Feeds arbitrary bytes to the level definition reader as the game and the tool read it, and
// checks what must hold whatever the text: a definition has one entry per element of "pieces",
// and every entry read is a named piece at a place a float holds.
#include <spdlog/sinks/null_sink.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/engine/log.h"
#include "puzzle/level_definition/level_definition.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckEntry(const PieceEntry& entry) {
    for (float value : {entry.centerX, entry.centerY, entry.angle}) Require(std::isfinite(value));
    (void)PlacedAngle(entry.angle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool once = [] {
        Engine::SetLogSinks({std::make_shared<spdlog::sinks::null_sink_mt>()});
        return true;
    }();
    (void)once;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto definition = ParseLevelDefinition(text, "fuzz");
    if (!definition) return 0;
    const auto entries = ReadPieceEntries(*definition);
    if (DefinitionProblem(*definition)) {
        Require(entries.empty());
        return 0;
    }
    const nlohmann::json& pieces = (*definition)["pieces"];
    Require(entries.size() == pieces.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Require(entries[i].has_value() == !EntryProblem(pieces[i]).has_value());
        if (entries[i]) CheckEntry(*entries[i]);
    }
    return 0;
}
