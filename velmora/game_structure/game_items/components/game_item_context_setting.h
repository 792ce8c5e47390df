#pragma once
// A component refers to an item in its scene file as
// {"ContextMode": 0 selected, 1 by number, 2 from a loop, "Number": n, "ReactToChanges": bool};
// fields left out keep their defaults.
#include <nlohmann/json.hpp>

#include "platform/engine/settings.h"
#include "velmora/game_structure/game_items/object_model/game_item_context.h"

template <>
struct Engine::SettingTraits<Velmora::GameStructure::GameItems::ObjectModel::GameItemContext> {
    using Context = Velmora::GameStructure::GameItems::ObjectModel::GameItemContext;

    static constexpr const char* kName =
        "{\"ContextMode\": integer, \"Number\": integer, \"ReactToChanges\": bool}";
    static bool Read(const nlohmann::json& v, Context& out, SettingContext& context) {
        if (!v.is_object()) return false;
        Context read = out;
        if (v.contains("ContextMode") && !SettingTraits<Context::ContextModeType>::Read(
                                             v["ContextMode"], read.ContextMode, context))
            return false;
        if (v.contains("Number") && !SettingTraits<int>::Read(v["Number"], read.Number, context))
            return false;
        if (v.contains("ReactToChanges") &&
            !SettingTraits<bool>::Read(v["ReactToChanges"], read.ReactToChanges, context))
            return false;
        out = read;
        return true;
    }
};
