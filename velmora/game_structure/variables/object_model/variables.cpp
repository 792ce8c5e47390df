/*
 * Fills a game item's variable lists from its JSON definition and moves the string values to and
 * from the preferences. ReadDefinition comes first, because LoadStrings and SaveStrings go through
 * the entries it has added. Loading and saving build the same key from prefix and tag, so both
 * need the same prefix.
 */
#include "velmora/game_structure/variables/object_model/variables.h"

#include <nlohmann/json.hpp>

#include "platform/engine/json_values.h"
#include "platform/engine/log.h"
#include "velmora/preferences/preferences_factory.h"

namespace Velmora::GameStructure::Variables::ObjectModel {

namespace {

// Appends to the list and does not clear it, so reading a second definition adds to the first.
// Entries with the same tag are all kept, and the look-up by tag returns the earliest.
template <class T>
void ReadList(const nlohmann::json& definition, const char* name, std::vector<Variable<T>>& out,
              std::string_view file) {
    auto list = definition.find(name);
    // A definition may leave a list out, so this is not worth a warning.
    if (list == definition.end()) return;
    if (!list->is_array()) {
        Engine::Log().warn("{}: \"{}\" must be a list; it is left out", file, name);
        return;
    }
    for (const nlohmann::json& entry : *list) {
        Variable<T> variable;
        // An entry that is not an object gets the end iterator, so the single test below covers it
        // as well as a missing tag.
        const auto tag = entry.is_object() ? entry.find("Tag") : entry.end();
        if (tag == entry.end() || !Engine::JsonValue<std::string>::Read(*tag, variable.Tag)) {
            Engine::Log().warn("{}: an entry of \"{}\" has no \"Tag\" text; it is left out", file,
                               name);
            continue;
        }
        Engine::ReadField(entry, "Name", variable.Name, file);
        Engine::ReadField(entry, "Category", variable.Category, file);
        Engine::ReadField(entry, "DefaultValue", variable.DefaultValue, file);
        Engine::ReadField(entry, "PersistChanges", variable.PersistChanges, file);
        // Must follow the read of DefaultValue, or the variable would start with an empty value
        // instead of the configured one.
        variable.Value = variable.DefaultValue;
        out.push_back(std::move(variable));
    }
}

}  // namespace

void Variables::ReadDefinition(const nlohmann::json& definition, std::string_view file) {
    if (!definition.is_object()) {
        Engine::Log().warn("{}: \"Variables\" must be an object; it is left out", file);
        return;
    }
    ReadList(definition, "BoolVariables", BoolVariables, file);
    ReadList(definition, "IntVariables", IntVariables, file);
    ReadList(definition, "FloatVariables", FloatVariables, file);
    ReadList(definition, "StringVariables", StringVariables, file);
}

void Variables::LoadStrings(std::string_view prefix) {
    for (Variable<std::string>& variable : StringVariables) {
        // A variable that does not persist goes back to its default on each load, dropping any
        // value set since.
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
