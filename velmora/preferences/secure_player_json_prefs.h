#pragma once
// The secure layer over the preferences document. In secure mode a key is stored as the Base64
// of its UTF-8 bytes XOR-ed with the pass phrase, and a value as the Base64 of a type byte, a
// mode byte and the XOR-ed payload. This is obfuscation against casual edits, not encryption;
// the format is fixed because stored files and synchronised progress must stay readable.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Preferences {

class SecurePlayerJSONPrefs {
public:
    enum class ItemType : std::uint8_t { None = 0, Int = 1, Float = 2, String = 3 };
    enum class ItemMode : std::uint8_t { XOR = 0, AES = 1 };  // only XOR is written
    using Bytes = std::vector<std::uint8_t>;
    // Per call: true or false chooses the mode; absent leaves it to UseSecurePrefs().
    using SecureChoice = std::optional<bool>;

    SecurePlayerJSONPrefs() = delete;

    [[nodiscard]] static bool UseSecurePrefs();
    static void SetUseSecurePrefs(bool value);
    // Reading securely converts a value found only under its plain key to the secure form.
    [[nodiscard]] static bool AutoConvertUnsecurePrefs();
    static void SetAutoConvertUnsecurePrefs(bool value);
    // An empty pass phrase restores the built-in one.
    static void SetPassPhrase(std::string_view passPhrase);
    [[nodiscard]] static bool IsPassPhraseSet();
    // Plain mode, no conversion, the built-in pass phrase, as at start.
    static void RestoreDefaultSettings();

    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0,
                                    SecureChoice useSecurePrefs = {});
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f,
                                        SecureChoice useSecurePrefs = {});
    [[nodiscard]] static std::string GetString(std::string_view key,
                                               std::string_view defaultValue = {},
                                               SecureChoice useSecurePrefs = {});
    [[nodiscard]] static bool GetBool(std::string_view key, bool defaultValue = false,
                                      SecureChoice useSecurePrefs = {});
    static void SetInt(std::string_view key, int value, SecureChoice useSecurePrefs = {});
    static void SetFloat(std::string_view key, float value, SecureChoice useSecurePrefs = {});
    static void SetString(std::string_view key, std::string_view value,
                          SecureChoice useSecurePrefs = {});
    static void SetBool(std::string_view key, bool value, SecureChoice useSecurePrefs = {});
    [[nodiscard]] static bool HasKey(std::string_view key, SecureChoice useSecurePrefs = {});
    static void DeleteKey(std::string_view key, SecureChoice useSecurePrefs = {});
    static void DeleteAll();
    static bool Save();

    [[nodiscard]] static std::string EncryptKey(std::string_view key);
    [[nodiscard]] static std::optional<std::string> DecryptKey(std::string_view encryptedKey);
    [[nodiscard]] static std::string EncryptValue(std::span<const std::uint8_t> payload,
                                                  ItemType type);
    // None when the text does not decode or holds another type.
    [[nodiscard]] static std::optional<Bytes> DecryptValue(std::string_view text, ItemType type);
    // None for an empty value.
    [[nodiscard]] static std::optional<std::string> XorEncrypt(std::string_view value,
                                                               std::string_view passPhrase);
    // None for an empty value or text that is not Base64.
    [[nodiscard]] static std::optional<std::string> XorDecrypt(std::string_view value,
                                                               std::string_view passPhrase);
    // Byte i of the result is bytes[startIndex + i] XOR the low byte of the pass phrase's UTF-16
    // code unit i (cycling). Undoes itself. An empty pass phrase means the built-in one.
    [[nodiscard]] static Bytes XorEncryptDecrypt(std::span<const std::uint8_t> bytes,
                                                 std::string_view passPhrase,
                                                 std::size_t startIndex);
    [[nodiscard]] static ItemType GetItemType(std::string_view text);
    // The stored text of the secure entry for a key, when there is one.
    [[nodiscard]] static std::optional<std::string> GetRawEncryptedPrefsEntry(std::string_view key);
};

}  // namespace Velmora::Preferences
