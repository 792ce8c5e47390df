#pragma once
// Base of everything the player progresses through: a numbered item with a name, unlock rules,
// score, high score and coins, and the player's progress on it kept in the preferences store
// under keys formed from the item's kind prefix, its number and the owning player.
//
// Items are engine objects so that messages and components can hold weak references to them:
// the level list is rebuilt when the game grows it.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "velmora/game_structure/game_items/object_model/localisable_entries.h"
#include "velmora/game_structure/resource_readers.h"
#include "velmora/game_structure/variables/object_model/variables.h"
#include "velmora/localisation/object_model/localisable_sprite.h"
#include "velmora/localisation/object_model/localisable_template.h"
#include "velmora/localisation/object_model/localisable_text.h"

namespace Velmora::GameStructure::Players::ObjectModel {
class Player;
}

namespace Velmora::GameStructure::GameItems::ObjectModel {

using PlayerItem = Players::ObjectModel::Player;
using ItemVariables = GameStructure::Variables::ObjectModel::Variables;
using LocalisableText = Localisation::ObjectModel::LocalisableText;

class GameItem : public Engine::Object {
public:
    enum class UnlockModeType { Custom = 0, Completion = 1, Coins = 2 };
    enum class LocalisableTemplateType {
        Custom = 0,
        SelectionMenu = 1,
        InGame = 2,
        UnlockWindow = 3,
        SelectionPreview = 4
    };
    enum class LocalisableSpriteType {
        Custom = 0,
        SelectionMenu = 1,
        InGame = 2,
        UnlockWindow = 3
    };

    static constexpr std::string_view TypeName = "GameItem";
    static constexpr std::string_view TypeNameFull =
        "Velmora::GameStructure::GameItems::ObjectModel::GameItem";

    GameItem() = default;
    ~GameItem() override = default;

    // Configured (from the item definition resource when there is one).
    LocalisableText LocalisableName = LocalisableText::CreateLocalised();
    LocalisableText LocalisableDescription = LocalisableText::CreateLocalised();
    bool StartUnlocked = false;
    bool UnlockWithCoins = true;
    bool UnlockWithCompletion = false;
    int ValueToUnlock = 0;
    ItemVariables Variables;
    LocalisableEntries<LocalisableTemplateType, Localisation::ObjectModel::LocalisableTemplate>
        LocalisableTemplateEntries;
    LocalisableEntries<LocalisableSpriteType, Localisation::ObjectModel::LocalisableSprite>
        LocalisableSpriteEntries;

    // Progress.
    int HighScoreLocalPlayers = 0;
    int HighScoreLocalPlayersPlayerNumber = -1;
    int OldHighScoreLocalPlayers = 0;
    int OldHighScore = 0;
    bool IsUnlocked = false;
    bool IsUnlockedAnimationShown = false;

    [[nodiscard]] virtual std::string IdentifierBase() const { return identifierBase_; }
    virtual void SetIdentifierBase(std::string value) { identifierBase_ = std::move(value); }
    [[nodiscard]] virtual std::string IdentifierBasePrefs() const { return identifierBasePrefs_; }
    virtual void SetIdentifierBasePrefs(std::string value) {
        identifierBasePrefs_ = std::move(value);
    }

    void Initialise(int number, std::optional<LocalisableText> name,
                    std::optional<LocalisableText> description, std::optional<std::string> sprite,
                    int valueToUnlock, PlayerItem* player, std::string identifierBase,
                    std::string identifierBasePrefs, bool loadFromResources);
    void InitialiseRuntimeValues(PlayerItem* player, bool loadFromResources);
    // Takes the configured fields of an item definition resource; a field of the wrong kind is
    // logged naming the file and keeps its default.
    void ReadDefinition(const nlohmann::json& definition, std::string_view file);

    [[nodiscard]] int Number() const { return number_; }
    void SetNumber(int number) { number_ = number; }
    [[nodiscard]] bool IsInitialised() const { return isInitialised_; }
    [[nodiscard]] bool IsPlayer() const { return isPlayer_; }
    [[nodiscard]] PlayerItem* Player() const;
    [[nodiscard]] const std::string& PrefsPrefixShared() const { return prefsPrefixShared_; }
    [[nodiscard]] const std::string& PrefsPrefixPlayer() const { return prefsPrefixPlayer_; }

    // IdentifierBasePrefs + Number + "." + key (L12.HS).
    [[nodiscard]] std::string FullKey(std::string_view key) const;
    // The store key of a per-player setting: routed through the owning players (P0.L12.HS).
    [[nodiscard]] std::string PlayerKey(std::string_view key) const;

    [[nodiscard]] int GetSettingInt(std::string_view key, int defaultValue) const;
    [[nodiscard]] bool GetSettingBool(std::string_view key, bool defaultValue) const;
    [[nodiscard]] float GetSettingFloat(std::string_view key, float defaultValue) const;
    [[nodiscard]] std::string GetSettingString(std::string_view key,
                                               std::string_view defaultValue) const;
    // A value equal to its default deletes the key instead.
    void SetSetting(std::string_view key, int value, int defaultValue) const;
    void SetSetting(std::string_view key, bool value, bool defaultValue) const;
    void SetSettingFloat(std::string_view key, float value, float defaultValue) const;
    void SetSetting(std::string_view key, std::string_view value,
                    std::string_view defaultValue) const;
    void SetSetting(std::string_view key, const char* value, const char* defaultValue) const {
        SetSetting(key, std::string_view(value), std::string_view(defaultValue));
    }

    // Writes the persisted values; the caller flushes the store.
    virtual void UpdatePlayerPrefs();

    [[nodiscard]] std::string Name() const;
    [[nodiscard]] std::string Description() const;
    // The picture resource's name; looked up once.
    [[nodiscard]] std::optional<std::string> Sprite() const;

    // The first entry with that name or for that place, in the current or the given language,
    // falling back to the entry's default; none without such an entry.
    [[nodiscard]] std::optional<std::string> GetSprite(std::string_view name) const;
    [[nodiscard]] std::optional<std::string> GetSprite(LocalisableSpriteType type) const;
    [[nodiscard]] std::optional<std::string> GetSprite(std::string_view name,
                                                       std::string_view language) const;
    [[nodiscard]] std::optional<std::string> GetSprite(LocalisableSpriteType type,
                                                       std::string_view language) const;
    [[nodiscard]] std::optional<std::string> GetTemplate(std::string_view name) const;
    [[nodiscard]] std::optional<std::string> GetTemplate(LocalisableTemplateType type) const;
    [[nodiscard]] std::optional<std::string> GetTemplate(std::string_view name,
                                                         std::string_view language) const;
    [[nodiscard]] std::optional<std::string> GetTemplate(LocalisableTemplateType type,
                                                         std::string_view language) const;

    [[nodiscard]] int Score() const { return score_; }
    void SetScore(int value);
    [[nodiscard]] int HighScore() const { return highScore_; }
    void SetHighScore(int value);
    [[nodiscard]] int Coins() const { return coins_; }
    void SetCoins(int value);

    void AddPoints(int points, int playerNumber);
    void AddPoint() { AddPoints(1, 0); }
    void RemovePoints(int points);
    void RemovePoint() { RemovePoints(1); }
    // Held between 0 and the int range's top, however many are added.
    void AddCoins(int coins) {
        const std::int64_t sum = std::int64_t{coins_} + coins;
        SetCoins(static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT_MAX)));
    }
    void AddCoin() { AddCoins(1); }
    void RemoveCoins(int coins);
    void RemoveCoin() { RemoveCoins(1); }

    void LoadData();
    const nlohmann::json* LoadJsonData();
    void ClearJsonData() { jsonData_.reset(); }
    [[nodiscard]] const nlohmann::json* JsonData() const {
        return jsonData_ ? &*jsonData_ : nullptr;
    }
    // Extension resources are game-defined documents; games read their own fields from it.
    const nlohmann::json* LoadGameItemExtension();
    [[nodiscard]] const nlohmann::json* GameItemExtensionData() const {
        return extensionData_ ? &*extensionData_ : nullptr;
    }

    // The item definition resource typeName\typeName_number as a fresh item, or none.
    template <class T>
    [[nodiscard]] static std::unique_ptr<T> LoadFromResources(std::string_view typeName,
                                                              int number) {
        std::optional<ItemDefinition> definition = LoadDefinition(typeName, number);
        if (!definition) return nullptr;
        auto item = std::make_unique<T>();
        item->ReadDefinition(definition->Document, definition->File);
        item->SetNumber(number);
        return item;
    }

    // The default text form: "Level 12".
    [[nodiscard]] std::string ToString() const;

protected:
    virtual void CustomInitialisation() {}
    virtual void ParseJsonData(const nlohmann::json& /*jsonData*/) {}
    virtual void ParseJsonGameData(const nlohmann::json& /*jsonData*/) {}
    virtual void SendScoreChangedMessage(int newScore, int oldScore);
    virtual void SendHighScoreChangedMessage(int newHighScore, int oldHighScore);
    virtual void SendCoinsChangedMessage(int newCoins, int oldCoins);

private:
    [[nodiscard]] static std::optional<ItemDefinition> LoadDefinition(std::string_view typeName,
                                                                      int number);
    [[nodiscard]] std::string ResourceName(std::string_view suffix) const;

    std::string identifierBase_;
    std::string identifierBasePrefs_;
    int number_ = 0;
    bool isInitialised_ = false;
    bool isPlayer_ = false;
    Engine::Ref<GameItem> player_;
    std::string prefsPrefixShared_;
    std::string prefsPrefixPlayer_;
    int score_ = 0;
    int highScore_ = 0;
    int coins_ = 0;
    std::optional<std::string> configuredSprite_;
    mutable std::optional<std::string> loadedSprite_;
    mutable bool isSpriteLoadTried_ = false;
    std::optional<nlohmann::json> jsonData_;
    std::optional<nlohmann::json> extensionData_;
};

// "12" or "none": how a message names an item that may be gone.
[[nodiscard]] std::string NumberText(const GameItem* item);
[[nodiscard]] std::string ItemText(const GameItem* item);

}  // namespace Velmora::GameStructure::GameItems::ObjectModel
