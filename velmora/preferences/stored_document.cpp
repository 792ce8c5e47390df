#include "velmora/preferences/stored_document.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/engine/json_document.h"

namespace Velmora::Preferences {

using Json = StoredDocument::Json;

// ordered_map's [] takes a key; a place is an index into the vector it is made of.
template <class Items>
auto& ValueAt(Items& items, std::size_t place) {
    return items.begin()[static_cast<std::ptrdiff_t>(place)].second;
}

// Builds the document as nlohmann's own reader does (a key given twice is found where it first
// stood and takes the later value), but finds each object's keys by hashing, not by a search
// through the keys read so far.
class IndexingBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit IndexingBuilder(Json& root) : root_(root) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override {
        return Put(value);
    }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t /*count*/) override {
        open_.push_back({Place(Json::object()), {}, nullptr});
        return true;
    }
    bool key(string_t& key) override {
        Open& object = open_.back();
        auto& items = object.value->get_ref<Json::object_t&>();
        auto found = object.keys.find(key);
        if (found == object.keys.end()) {
            items.emplace_back(key, Json());
            found = object.keys.emplace(std::move(key), items.size() - 1).first;
        }
        object.element = &ValueAt(items, found->second);
        return true;
    }
    bool end_object() override {
        if (open_.size() == 1) rootKeys_ = std::move(open_.back().keys);
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t /*count*/) override {
        open_.push_back({Place(Json::array()), {}, nullptr});
        return true;
    }
    bool end_array() override {
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override {
        return false;
    }

    StoredDocument::Index TakeRootKeys() { return std::move(rootKeys_); }

private:
    struct Open {
        Json* value;
        StoredDocument::Index keys;  // objects only
        Json* element;               // objects only: where the value of the last key goes
    };

    Json* Place(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Open& container = open_.back();
        if (container.value->is_array()) {
            auto& array = container.value->get_ref<Json::array_t&>();
            array.push_back(std::move(value));
            return &array.back();
        }
        *container.element = std::move(value);
        return container.element;
    }

    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }

    Json& root_;
    std::vector<Open> open_;
    StoredDocument::Index rootKeys_;
};

namespace {

constexpr auto kReplaceMalformed = Json::error_handler_t::replace;

// Whether ordered_json writes every byte as it is whatever its error handler: printable ASCII
// other than the quote and the backslash.
bool WrittenAsIs(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') return false;
    }
    return true;
}

// The text of a save, appended to without the checks of std::string's own appends: a save of
// many keys spends most of its time here.
class TextWriter {
public:
    explicit TextWriter(std::size_t expected) { text_.resize(std::max(expected, kSmallest)); }

    void Put(char c) {
        Room(1);
        text_[used_++] = c;
    }
    void Put(std::string_view part) {
        Room(part.size());
        std::memcpy(text_.data() + used_, part.data(), part.size());
        used_ += part.size();
    }
    std::string Take() {
        text_.resize(used_);
        return std::move(text_);
    }

private:
    static constexpr std::size_t kSmallest = 64;

    void Room(std::size_t more) {
        if (used_ + more > text_.size()) text_.resize(std::max(text_.size() * 2, used_ + more));
    }

    std::string text_;
    std::size_t used_ = 0;
};

void WriteString(TextWriter& out, const std::string& text) {
    if (!WrittenAsIs(text)) {
        out.Put(Json(text).dump(-1, ' ', false, kReplaceMalformed));
        return;
    }
    out.Put('"');
    out.Put(text);
    out.Put('"');
}

template <class Number>
void WriteWhole(TextWriter& out, Number number) {
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
    out.Put(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}

// Keys and values of a saved game are short ASCII strings and whole numbers, written here
// directly; everything else is left to ordered_json, so the bytes are its bytes.
void WriteValue(TextWriter& out, const Json& value) {
    switch (value.type()) {
        case Json::value_t::string:
            WriteString(out, *value.get_ptr<const Json::string_t*>());
            return;
        case Json::value_t::number_integer:
            WriteWhole(out, *value.get_ptr<const Json::number_integer_t*>());
            return;
        case Json::value_t::number_unsigned:
            WriteWhole(out, *value.get_ptr<const Json::number_unsigned_t*>());
            return;
        default:
            out.Put(value.dump(-1, ' ', false, kReplaceMalformed));
            return;
    }
}

}  // namespace

StoredDocument::StoredDocument() : object_(Json::object()) {}

std::optional<StoredDocument> StoredDocument::Parse(std::string_view text) {
    if (Engine::JsonNestingDepth(text, Engine::kJsonDepthLimit) > Engine::kJsonDepthLimit)
        return std::nullopt;
    StoredDocument document;
    IndexingBuilder builder(document.object_);
    if (!Json::sax_parse(text, &builder) || !document.object_.is_object()) return std::nullopt;
    document.index_ = builder.TakeRootKeys();
    return document;
}

const Json* StoredDocument::Find(std::string_view key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &ValueAt(Items(), found->second);
}

void StoredDocument::Set(std::string_view key, Json value) {
    if (const auto found = index_.find(key); found != index_.end()) {
        ValueAt(Items(), found->second) = std::move(value);
        return;
    }
    Json::object_t& items = Items();
    items.emplace_back(std::string(key), std::move(value));
    index_.emplace(std::string(key), items.size() - 1);
}

void StoredDocument::Erase(std::string_view key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return;
    ValueAt(Items(), found->second) = Json(Json::value_t::discarded);
    index_.erase(found);
    // Compacting only once the erased outnumber the kept keeps each erase constant on average.
    if (++erased_ > index_.size()) Compact();
}

void StoredDocument::Clear() {
    object_ = Json::object();
    index_.clear();
    erased_ = 0;
}

void StoredDocument::Compact() {
    Json compacted = Json::object();
    Json::object_t& kept = compacted.get_ref<Json::object_t&>();
    kept.reserve(index_.size());
    for (auto& [key, value] : Items()) {
        if (value.is_discarded()) continue;
        index_.find(key)->second = kept.size();
        kept.emplace_back(key, std::move(value));
    }
    object_ = std::move(compacted);
    erased_ = 0;
}

std::string StoredDocument::Dump() const {
    TextWriter out(dumpedSize_);
    out.Put('{');
    bool first = true;
    for (const auto& [key, value] : Items()) {
        if (value.is_discarded()) continue;
        if (!first) out.Put(',');
        first = false;
        WriteString(out, key);
        out.Put(':');
        WriteValue(out, value);
    }
    out.Put('}');
    std::string text = out.Take();
    dumpedSize_ = text.size();
    return text;
}

}  // namespace Velmora::Preferences
