#pragma once
// The preferences document in memory: a JSON object whose keys keep the order they were first
// written in, as the save file holds them, found by hashing. nlohmann's ordered_json alone
// searches its keys one by one, so with thousands of keys every read, write and load slowed with
// the count. The text written is byte for byte what ordered_json writes for the same object, so
// files saved by earlier versions and by this one read the same in both.
#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Velmora::Preferences {

class StoredDocument {
public:
    using Json = nlohmann::ordered_json;

    StoredDocument();

    // The object a stored text holds: none for text that is not a JSON object, or one nested
    // deeper than the engine's limit for outside JSON. A key given twice keeps its first place
    // and its last value, as ordered_json reads it; so do keys of objects nested in values.
    [[nodiscard]] static std::optional<StoredDocument> Parse(std::string_view text);

    [[nodiscard]] const Json* Find(std::string_view key) const;
    // A new key goes last; a key already there keeps its place.
    void Set(std::string_view key, Json value);
    void Erase(std::string_view key);
    void Clear();
    [[nodiscard]] std::size_t Size() const { return index_.size(); }

    // Compact, keys in order, malformed UTF-8 in strings replaced by U+FFFD:
    // ordered_json::dump(-1, ' ', false, error_handler_t::replace).
    [[nodiscard]] std::string Dump() const;

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Index = std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>>;
    friend class IndexingBuilder;  // reads a text straight into the document and its index

    Json::object_t& Items() { return object_.get_ref<Json::object_t&>(); }
    const Json::object_t& Items() const { return object_.get_ref<const Json::object_t&>(); }
    // Drops the places of erased keys.
    void Compact();

    // An erased key leaves a discarded value in its place until the next compaction, so that
    // erasing does not move every key after it.
    Json object_;
    Index index_;  // each live key's place in object_
    std::size_t erased_ = 0;
    mutable std::size_t dumpedSize_ = 0;  // the text grows from the size it had last time
};

}  // namespace Velmora::Preferences
