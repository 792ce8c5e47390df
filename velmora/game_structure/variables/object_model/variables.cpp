/*
 * Fills a game item's extra variables from its JSON definition and moves the string ones to and
 * from the preferences. Reading a definition sets each value to its default, so LoadStrings
 * belongs after ReadDefinition. SaveStrings must be given the same prefix as LoadStrings to reach
 * the same keys.
 */
#include "velmora/game_structure/variables/object_model/variables.h"

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "velmora/preferences/preferences_factory.h"

namespace Velmora::GameStructure::Variables::ObjectModel {

namespace {

template <class T>
void ReadList(const nlohmann::json& definition, const char* name, std::vector<Variable<T>>& out) {
    // A list that is absent or not an array is passed over without a warning, so a definition may
    // leave out the types it does not use.
    auto list = definition.find(name);
    if (list == definition.end() || !list->is_array()) return;
    for (const nlohmann::json& entry : *list) {
        // Caught per entry, so one bad entry does not cost the rest of the list.
        try {
            Variable<T> variable;
            // The tag is the one required field: at() throws if it is missing, while the fields
            // below fall back to defaults. A value of the wrong type throws in either case.
            variable.Tag = entry.at("Tag").get<std::string>();
            if (auto label = entry.find("Name"); label != entry.end())
                variable.Name = Localisation::ObjectModel::LocalisableText::FromJson(*label);
            variable.Category = entry.value("Category", false);
            variable.DefaultValue = entry.value("DefaultValue", T{});
            variable.PersistChanges = entry.value("PersistChanges", false);
            variable.Value = variable.DefaultValue;
            // Added last, so an entry that failed halfway leaves nothing behind.
            out.push_back(std::move(variable));
        } catch (const nlohmann::json::exception& error) {
            Engine::Log().warn("Item variable in {} skipped: {}", name, error.what());
        }
    }
}

}  // namespace

// Entries are appended, not replaced: reading a definition twice doubles them, and look-ups by tag
// keep finding the first.
void Variables::ReadDefinition(const nlohmann::json& definition) {
    if (!definition.is_object()) return;
    ReadList(definition, "BoolVariables", BoolVariables);
    ReadList(definition, "IntVariables", IntVariables);
    ReadList(definition, "FloatVariables", FloatVariables);
    ReadList(definition, "StringVariables", StringVariables);
}

void Variables::LoadStrings(std::string_view prefix) {
    for (Variable<std::string>& variable : StringVariables) {
        // The key is the prefix and tag joined with nothing between: "A_" and "Motto" give
        // "A_Motto". A variable that does not persist goes back to its default.
        variable.Value = variable.PersistChanges
                             ? Preferences::PreferencesFactory::GetString(
                                   std::string(prefix) + variable.Tag, variable.DefaultValue)
                             : variable.DefaultValue;
    }
}

void Variables::SaveStrings(std::string_view prefix) const {
    for (const Variable<std::string>& variable : StringVariables)
        if (variable.PersistChanges)
            Preferences::PreferencesFactory::SetString(std::string(prefix) + variable.Tag,
                                                       variable.Value);
}

}  // namespace Velmora::GameStructure::Variables::ObjectModel
