/*
 * Reads vectors and colours out of JSON for the settings that components declare. Each reader
 * checks the whole value before it writes its output, so a refused value leaves the component's
 * default untouched.
 */
#include "platform/engine/settings.h"

#include <charconv>

#include "platform/engine/log.h"

namespace Engine {

namespace {

// Six digits leave alpha at 1: "#FF8000" gives 1, 128/255 (about 0.502), 0 and 1. The length check
// also keeps the loop within four channels.
bool ReadHexColour(std::string_view text, Color& out) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) return false;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        unsigned value = 0;
        const char* begin = text.data() + 1 + 2 * i;
        auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
        // Parsing "1G" succeeds after one digit, so the end must be compared too.
        if (error != std::errc{} || end != begin + 2) return false;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace

// Both bounds are inclusive. The callers index and convert the items without further checks once
// this returns true.
bool IsNumberList(const nlohmann::json& value, std::size_t minimum, std::size_t maximum) {
    if (!value.is_array() || value.size() < minimum || value.size() > maximum) return false;
    float number = 0.0f;
    for (const auto& item : value)
        if (!JsonValue<float>::Read(item, number)) return false;
    return true;
}

bool SettingTraits<Vector2>::Read(const nlohmann::json& v, Vector2& out, SettingContext&) {
    if (!IsNumberList(v, 2, 2)) return false;
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}

// Two numbers are enough: [3, 4] reads as (3, 4, 0).
bool SettingTraits<Vector3>::Read(const nlohmann::json& v, Vector3& out, SettingContext&) {
    if (!IsNumberList(v, 2, 3)) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
    return true;
}

// List channels are taken as written, neither scaled nor clamped.
bool SettingTraits<Color>::Read(const nlohmann::json& v, Color& out, SettingContext&) {
    if (v.is_string()) return ReadHexColour(v.get<std::string>(), out);
    if (!IsNumberList(v, 3, 4)) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
           v.size() == 4 ? v[3].get<float>() : 1.0f};
    return true;
}

void WarnUnresolved(const SettingContext& context, const std::string& path) {
    Log().warn("{}: the reference '{}' from '{}' leads nowhere", context.file, path,
               context.object.PathFromRoot());
}

}  // namespace Engine
