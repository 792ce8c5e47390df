#pragma once
// Pictures or object templates that represent a game item in different places, each a
// localisable asset found by its name or by the place it serves.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json_values.h"
#include "platform/engine/log.h"

namespace Velmora::GameStructure::GameItems::ObjectModel {

template <class Type, class Asset>
class LocalisableEntries {
public:
    struct Entry {
        Type EntryType{};
        std::string Name;
        Asset Value;
    };

    std::vector<Entry> Entries;

    [[nodiscard]] const Asset* Find(std::string_view name) const {
        for (const Entry& entry : Entries)
            if (entry.Name == name) return &entry.Value;
        return nullptr;
    }
    [[nodiscard]] const Asset* Find(Type type) const {
        for (const Entry& entry : Entries)
            if (entry.EntryType == type) return &entry.Value;
        return nullptr;
    }

    // [{"Type": number, "Name": text, "Asset": localisable asset}] from the file; entries
    // without a usable asset are skipped and a wrong "Type" or "Name" keeps its default, each
    // with a warning.
    void ReadJson(const nlohmann::json& list, std::string_view field, std::string_view file) {
        if (!list.is_array()) {
            Engine::Log().warn("{}: \"{}\" must be a list; it is left out", file, field);
            return;
        }
        for (const nlohmann::json& item : list) {
            Entry entry;
            const auto asset = item.find("Asset");
            if (!item.is_object() || asset == item.end() || !entry.Value.ReadJson(*asset)) {
                Engine::Log().warn("{}: an entry of \"{}\" has no usable \"Asset\"; it is left out",
                                   file, field);
                continue;
            }
            Engine::ReadField(item, "Type", entry.EntryType, file);
            Engine::ReadField(item, "Name", entry.Name, file);
            Entries.push_back(std::move(entry));
        }
    }
};

}  // namespace Velmora::GameStructure::GameItems::ObjectModel
