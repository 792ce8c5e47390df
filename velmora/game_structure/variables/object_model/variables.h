#pragma once
// Named extra values of a game item, configured in its definition.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "velmora/localisation/object_model/localisable_text.h"

namespace Velmora::GameStructure::Variables::ObjectModel {

template <class T>
struct Variable {
    std::string Tag;
    Localisation::ObjectModel::LocalisableText Name;
    bool Category = false;
    T DefaultValue{};
    bool PersistChanges = false;
    T Value{};
};

class Variables {
public:
    std::vector<Variable<bool>> BoolVariables;
    std::vector<Variable<int>> IntVariables;
    std::vector<Variable<float>> FloatVariables;
    std::vector<Variable<std::string>> StringVariables;

    // The first variable of that type with the tag, or none.
    [[nodiscard]] Variable<bool>* GetBool(std::string_view tag) { return Find(BoolVariables, tag); }
    [[nodiscard]] Variable<int>* GetInt(std::string_view tag) { return Find(IntVariables, tag); }
    [[nodiscard]] Variable<float>* GetFloat(std::string_view tag) {
        return Find(FloatVariables, tag);
    }
    [[nodiscard]] Variable<std::string>* GetString(std::string_view tag) {
        return Find(StringVariables, tag);
    }

    // Reads the four lists of a definition ("BoolVariables": [{"Tag": ..., "DefaultValue": ...,
    // "PersistChanges": ...}], ...) of the file; entries without a tag are skipped and fields of
    // the wrong kind keep their defaults, each with a warning.
    void ReadDefinition(const nlohmann::json& definition, std::string_view file);
    // String variables that persist take their stored value under prefix + tag.
    void LoadStrings(std::string_view prefix);
    void SaveStrings(std::string_view prefix) const;

private:
    template <class T>
    static Variable<T>* Find(std::vector<Variable<T>>& list, std::string_view tag) {
        for (Variable<T>& variable : list)
            if (variable.Tag == tag) return &variable;
        return nullptr;
    }
};

}  // namespace Velmora::GameStructure::Variables::ObjectModel
