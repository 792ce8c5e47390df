/*
 * Stores typed values in the JSON document either plainly or, in secure mode, with both the key
 * and the value scrambled by a pass phrase and written as Base64 text. The typed calls go through
 * the Set and Get templates, which pick the layer and leave the per-type work to a Codec. Both
 * layers share one document, so a key may exist in each at once. Mode, automatic conversion and
 * pass phrase are process-wide settings; the phrase must be the same for writing and reading,
 * because it also determines the name under which an entry is found.
 */
#include "velmora/preferences/secure_player_json_prefs.h"

#include <bit>
#include <string>

#include "velmora/preferences/base64.h"
#include "velmora/preferences/json_prefs.h"
#include "velmora/preferences/preferences_settings.h"

namespace Velmora::Preferences {

namespace {

using Bytes = SecurePlayerJSONPrefs::Bytes;
using ItemType = SecurePlayerJSONPrefs::ItemType;
using SecureChoice = SecurePlayerJSONPrefs::SecureChoice;

// Lives in memory only: nothing here writes it to the document, so the program has to set it again
// on each start. The store begins in plain mode.
struct Settings {
    bool UseSecurePrefs = false;
    bool AutoConvertUnsecurePrefs = false;
    bool IsPassPhraseSet = false;
    std::string PassPhrase{DefaultPassPhrase};
};

Settings& TheSettings() {
    static Settings settings;
    return settings;
}

bool IsSecure(SecureChoice useSecurePrefs) {
    // An explicit choice wins even when it is false: with secure mode on, a call passing false
    // still uses the plain entry.
    return useSecurePrefs.value_or(TheSettings().UseSecurePrefs);
}

// One code point from UTF-8 at `at`, moving `at` past it; U+FFFD for a malformed sequence.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    constexpr char32_t replacement = 0xFFFD;
    auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    std::size_t length = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // On any refusal only the lead byte has been consumed, so the loop in the caller moves on and
    // each following byte is judged anew.
    if (length == 0 || lead >= 0xF8 || at + length > text.size()) return replacement;
    // The mask keeps the lead's payload bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t codePoint = lead & (0x3F >> length);
    for (std::size_t i = 0; i < length; ++i) {
        auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return replacement;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Smallest code point allowed per length: C0 80 would decode to 0, which needs one byte, and
    // is refused as overlong.
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    bool valid = codePoint >= smallest[length] && codePoint <= 0x10FFFF &&
                 (codePoint < 0xD800 || codePoint > 0xDFFF);
    if (!valid) return replacement;
    at += length;
    return codePoint;
}

// The low bytes of the pass phrase's UTF-16 code units, which is what the scramble uses.
Bytes PassPhraseBytes(std::string_view passPhrase) {
    Bytes bytes;
    for (std::size_t at = 0; at < passPhrase.size();) {
        char32_t codePoint = NextCodePoint(passPhrase, at);
        if (codePoint < 0x10000) {
            bytes.push_back(static_cast<std::uint8_t>(codePoint));
        } else {
            // Split into a surrogate pair: U+1F600 has offset 0xF600, giving D83D and DE00, of
            // which 0x3D and 0x00 are kept.
            char32_t offset = codePoint - 0x10000;
            bytes.push_back(static_cast<std::uint8_t>(0xD800 + (offset >> 10)));
            bytes.push_back(static_cast<std::uint8_t>(0xDC00 + (offset & 0x3FF)));
        }
    }
    return bytes;
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string AsText(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

Bytes LittleEndian(std::uint32_t bits) {
    // Shifts fix the byte order whatever the machine's: 1 becomes 01 00 00 00.
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

std::optional<std::uint32_t> FromLittleEndian(const Bytes& bytes) {
    if (bytes.size() < 4) return std::nullopt;
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

// How each value type is stored, plain and secure.
template <class T>
struct Codec;

template <>
struct Codec<int> {
    static constexpr ItemType Type = ItemType::Int;
    // Reinterprets the bits, so negative numbers survive: -1 is stored as FF FF FF FF.
    static Bytes Encode(int value) { return LittleEndian(std::bit_cast<std::uint32_t>(value)); }
    static std::optional<int> Decode(const Bytes& bytes) {
        auto bits = FromLittleEndian(bytes);
        return bits ? std::optional(std::bit_cast<int>(*bits)) : std::nullopt;
    }
    static bool PlainHolds(std::string_view key) { return JSONPrefs::HasNumber(key); }
    static int PlainGet(std::string_view key, int fallback) {
        return JSONPrefs::GetInt(key, fallback);
    }
    static void PlainSet(std::string_view key, int value) { JSONPrefs::SetInt(key, value); }
};

template <>
struct Codec<float> {
    static constexpr ItemType Type = ItemType::Float;
    static Bytes Encode(float value) { return LittleEndian(std::bit_cast<std::uint32_t>(value)); }
    static std::optional<float> Decode(const Bytes& bytes) {
        auto bits = FromLittleEndian(bytes);
        return bits ? std::optional(std::bit_cast<float>(*bits)) : std::nullopt;
    }
    static bool PlainHolds(std::string_view key) { return JSONPrefs::HasNumber(key); }
    static float PlainGet(std::string_view key, float fallback) {
        return JSONPrefs::GetFloat(key, fallback);
    }
    static void PlainSet(std::string_view key, float value) { JSONPrefs::SetFloat(key, value); }
};

template <>
struct Codec<std::string> {
    static constexpr ItemType Type = ItemType::String;
    static Bytes Encode(std::string_view value) {
        auto bytes = AsBytes(value);
        return {bytes.begin(), bytes.end()};
    }
    static std::optional<std::string> Decode(const Bytes& bytes) { return AsText(bytes); }
    static bool PlainHolds(std::string_view key) { return JSONPrefs::HasString(key); }
    static std::string PlainGet(std::string_view key, std::string_view fallback) {
        return JSONPrefs::GetString(key, fallback);
    }
    static void PlainSet(std::string_view key, std::string_view value) {
        JSONPrefs::SetString(key, value);
    }
};

template <class T, class Value>
void Set(std::string_view key, const Value& value, SecureChoice useSecurePrefs) {
    // Only the chosen layer is written; an entry for the same key in the other one stays as it
    // was.
    if (!IsSecure(useSecurePrefs)) return Codec<T>::PlainSet(key, value);
    JSONPrefs::SetString(
        SecurePlayerJSONPrefs::EncryptKey(key),
        SecurePlayerJSONPrefs::EncryptValue(Codec<T>::Encode(value), Codec<T>::Type));
}

template <class T, class Value>
T Get(std::string_view key, const Value& defaultValue, SecureChoice useSecurePrefs) {
    if (!IsSecure(useSecurePrefs)) return Codec<T>::PlainGet(key, defaultValue);
    // The secure entry comes first. If it is absent, undecodable or tagged with another type, as
    // when SetFloat() wrote it and GetInt() asks, the search goes on to the plain entry if
    // conversion is on, and then to the default.
    if (auto stored = SecurePlayerJSONPrefs::GetRawEncryptedPrefsEntry(key)) {
        if (auto payload = SecurePlayerJSONPrefs::DecryptValue(*stored, Codec<T>::Type)) {
            if (auto value = Codec<T>::Decode(*payload)) return *value;
        }
    }
    // Only a plain value of the requested kind moves over; anything else would be lost.
    if (TheSettings().AutoConvertUnsecurePrefs && Codec<T>::PlainHolds(key)) {
        // The converted entry takes the type of this call, not of the stored number: a plain 5
        // read by GetFloat() becomes a Float entry.
        T value = Codec<T>::PlainGet(key, defaultValue);
        // Secure explicitly: with the store in plain mode, writing back "as configured" would
        // put the value under the plain key just before that key is deleted.
        Set<T>(key, value, true);
        // Deleted last, and only in memory; both changes reach the file together on the next
        // Save().
        JSONPrefs::DeleteKey(key);
        return value;
    }
    return T(defaultValue);
}

}  // namespace

bool SecurePlayerJSONPrefs::UseSecurePrefs() {
    return TheSettings().UseSecurePrefs;
}

void SecurePlayerJSONPrefs::SetUseSecurePrefs(bool value) {
    TheSettings().UseSecurePrefs = value;
}

bool SecurePlayerJSONPrefs::AutoConvertUnsecurePrefs() {
    return TheSettings().AutoConvertUnsecurePrefs;
}

void SecurePlayerJSONPrefs::SetAutoConvertUnsecurePrefs(bool value) {
    TheSettings().AutoConvertUnsecurePrefs = value;
}

void SecurePlayerJSONPrefs::SetPassPhrase(std::string_view passPhrase) {
    Settings& settings = TheSettings();
    // An empty phrase means the default one, and IsPassPhraseSet becomes true in that case as
    // well.
    settings.PassPhrase = passPhrase.empty() ? DefaultPassPhrase : passPhrase;
    settings.IsPassPhraseSet = true;
}

bool SecurePlayerJSONPrefs::IsPassPhraseSet() {
    return TheSettings().IsPassPhraseSet;
}

void SecurePlayerJSONPrefs::RestoreDefaultSettings() {
    // Stored entries stay untouched; those written under another phrase are not found until it is
    // set again.
    TheSettings() = Settings{};
}

int SecurePlayerJSONPrefs::GetInt(std::string_view key, int defaultValue,
                                  SecureChoice useSecurePrefs) {
    return Get<int>(key, defaultValue, useSecurePrefs);
}

float SecurePlayerJSONPrefs::GetFloat(std::string_view key, float defaultValue,
                                      SecureChoice useSecurePrefs) {
    return Get<float>(key, defaultValue, useSecurePrefs);
}

std::string SecurePlayerJSONPrefs::GetString(std::string_view key, std::string_view defaultValue,
                                             SecureChoice useSecurePrefs) {
    return Get<std::string>(key, defaultValue, useSecurePrefs);
}

bool SecurePlayerJSONPrefs::GetBool(std::string_view key, bool defaultValue,
                                    SecureChoice useSecurePrefs) {
    // Exactly 1 is true; a stored 2 reads as false rather than as the default.
    return GetInt(key, defaultValue ? 1 : 0, useSecurePrefs) == 1;
}

void SecurePlayerJSONPrefs::SetInt(std::string_view key, int value, SecureChoice useSecurePrefs) {
    Set<int>(key, value, useSecurePrefs);
}

void SecurePlayerJSONPrefs::SetFloat(std::string_view key, float value,
                                     SecureChoice useSecurePrefs) {
    Set<float>(key, value, useSecurePrefs);
}

void SecurePlayerJSONPrefs::SetString(std::string_view key, std::string_view value,
                                      SecureChoice useSecurePrefs) {
    Set<std::string>(key, value, useSecurePrefs);
}

void SecurePlayerJSONPrefs::SetBool(std::string_view key, bool value, SecureChoice useSecurePrefs) {
    SetInt(key, value ? 1 : 0, useSecurePrefs);
}

bool SecurePlayerJSONPrefs::HasKey(std::string_view key, SecureChoice useSecurePrefs) {
    if (!IsSecure(useSecurePrefs)) return JSONPrefs::HasKey(key);
    // Counts a plain entry only while conversion is on, since then a secure read can reach it. The
    // kind of value is not checked, so a getter may still return its default.
    return JSONPrefs::HasKey(EncryptKey(key)) ||
           (TheSettings().AutoConvertUnsecurePrefs && JSONPrefs::HasKey(key));
}

void SecurePlayerJSONPrefs::DeleteKey(std::string_view key, SecureChoice useSecurePrefs) {
    if (!IsSecure(useSecurePrefs)) return JSONPrefs::DeleteKey(key);
    JSONPrefs::DeleteKey(EncryptKey(key));
    // Without this the next secure read would convert the plain entry and bring the key back.
    if (TheSettings().AutoConvertUnsecurePrefs) JSONPrefs::DeleteKey(key);
}

void SecurePlayerJSONPrefs::DeleteAll() {
    JSONPrefs::DeleteAll();
}

bool SecurePlayerJSONPrefs::Save() {
    return JSONPrefs::Save();
}

std::string SecurePlayerJSONPrefs::EncryptKey(std::string_view key) {
    // Must stay deterministic: the same key and phrase have to give the same name, or stored
    // entries could not be looked up.
    return EncodeBase64(XorEncryptDecrypt(AsBytes(key), TheSettings().PassPhrase, 0));
}

std::optional<std::string> SecurePlayerJSONPrefs::DecryptKey(std::string_view encryptedKey) {
    return XorDecrypt(encryptedKey, TheSettings().PassPhrase);
}

std::string SecurePlayerJSONPrefs::EncryptValue(std::span<const std::uint8_t> payload,
                                                ItemType type) {
    // Layout before Base64: type byte, mode byte, then the scrambled payload. The two leading
    // bytes stay unscrambled, so the type can be read without the phrase. An int takes 2 + 4 = 6
    // bytes, hence 8 characters.
    Bytes stored{static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(ItemMode::XOR)};
    Bytes scrambled = XorEncryptDecrypt(payload, TheSettings().PassPhrase, 0);
    stored.insert(stored.end(), scrambled.begin(), scrambled.end());
    return EncodeBase64(stored);
}

std::optional<Bytes> SecurePlayerJSONPrefs::DecryptValue(std::string_view text, ItemType type) {
    std::optional<Bytes> stored = DecodeBase64(text);
    // Exactly two bytes are enough: that is the entry of an empty string.
    if (!stored || stored->size() < 2 || (*stored)[0] != static_cast<std::uint8_t>(type))
        return std::nullopt;
    return XorEncryptDecrypt(*stored, TheSettings().PassPhrase, 2);
}

std::optional<std::string> SecurePlayerJSONPrefs::XorEncrypt(std::string_view value,
                                                             std::string_view passPhrase) {
    if (value.empty()) return std::nullopt;
    return EncodeBase64(XorEncryptDecrypt(AsBytes(value), passPhrase, 0));
}

std::optional<std::string> SecurePlayerJSONPrefs::XorDecrypt(std::string_view value,
                                                             std::string_view passPhrase) {
    if (value.empty()) return std::nullopt;
    std::optional<Bytes> scrambled = DecodeBase64(value);
    if (!scrambled) return std::nullopt;
    return AsText(XorEncryptDecrypt(*scrambled, passPhrase, 0));
}

Bytes SecurePlayerJSONPrefs::XorEncryptDecrypt(std::span<const std::uint8_t> bytes,
                                               std::string_view passPhrase,
                                               std::size_t startIndex) {
    // A non-empty phrase yields at least one byte and the default replaces an empty one, so the
    // modulo below never divides by zero.
    Bytes key = PassPhraseBytes(passPhrase.empty() ? DefaultPassPhrase : passPhrase);
    Bytes result;
    // XOR undoes itself, so one routine serves both directions: 0x41 with key byte 0x10 gives
    // 0x51, and 0x51 gives 0x41 again. The key index counts from startIndex, so a payload behind
    // two leading bytes still begins with key byte 0, as it did when EncryptValue() scrambled it
    // alone.
    for (std::size_t i = startIndex; i < bytes.size(); ++i)
        result.push_back(bytes[i] ^ key[(i - startIndex) % key.size()]);
    return result;
}

SecurePlayerJSONPrefs::ItemType SecurePlayerJSONPrefs::GetItemType(std::string_view text) {
    std::optional<Bytes> stored = DecodeBase64(text);
    if (!stored || stored->empty()) return ItemType::None;
    return static_cast<ItemType>((*stored)[0]);
}

std::optional<std::string> SecurePlayerJSONPrefs::GetRawEncryptedPrefsEntry(std::string_view key) {
    std::string encryptedKey = EncryptKey(key);
    // Tells an absent entry from an empty one and skips non-string values, for which GetString()
    // would return its default.
    if (!JSONPrefs::HasString(encryptedKey)) return std::nullopt;
    return JSONPrefs::GetString(encryptedKey);
}

}  // namespace Velmora::Preferences
