/*
 * Gives game items their identity, texts, pictures, score, coins and stored progress. Initialise
 * sets the identity and passes on to InitialiseRuntimeValues, which restores progress and can load
 * the JSON data; preference keys and resource names are built from that identity, so it has to be
 * in place first. Settings go through PlayerKey and so belong to one player, whereas the best
 * score among local players uses FullKey and is shared. Score, coin and unlock changes stay in
 * memory, and UpdatePlayerPrefs writes the high scores, unlock state and variables to the
 * preferences.
 */
#include "velmora/game_structure/game_items/object_model/game_item.h"

#include <fmt/format.h>

#include "platform/engine/json_values.h"
#include "velmora/game_structure/game_items/messages/coins_changed_message.h"
#include "velmora/game_structure/game_items/messages/high_score_changed_message.h"
#include "velmora/game_structure/game_items/messages/score_changed_message.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/numbers/approximately.h"
#include "velmora/preferences/preferences_factory.h"

namespace Velmora::GameStructure::GameItems::ObjectModel {

using Preferences::PreferencesFactory;

void GameItem::Initialise(int number, std::optional<LocalisableText> name,
                          std::optional<LocalisableText> description,
                          std::optional<std::string> sprite, int valueToUnlock, PlayerItem* player,
                          std::string identifierBase, std::string identifierBasePrefs,
                          bool loadFromResources) {
    // Both bases and the number are set before InitialiseRuntimeValues, which builds keys from
    // them and compares the identifier base with "Player".
    SetIdentifierBase(std::move(identifierBase));
    SetIdentifierBasePrefs(std::move(identifierBasePrefs));
    number_ = number;
    LocalisableName = name.value_or(LocalisableText::CreateNonLocalised({}));
    LocalisableDescription = description.value_or(LocalisableText::CreateNonLocalised({}));
    configuredSprite_ = std::move(sprite);
    ValueToUnlock = valueToUnlock;
    InitialiseRuntimeValues(player, loadFromResources);
}

// Restores the state that belongs to a player. The order matters: isPlayer_ and player_ decide
// where GetSettingInt looks, so they are settled before the first setting is read.
void GameItem::InitialiseRuntimeValues(PlayerItem* player, bool loadFromResources) {
    isPlayer_ = IdentifierBase() == "Player";
    // A caller may leave the player out; the active game manager's player then serves. With no
    // active manager player_ stays null and progress is kept under the item's own key.
    if (player == nullptr && GameManager::IsActive()) player = GameManager::Instance()->GetPlayer();
    player_ = player;
    prefsPrefixShared_ = FullKey("");
    // Matches what PlayerKey puts before a key for an item owned directly by a player, so
    // variables are stored beside the other progress. A player, or an item without one, uses its
    // own prefix.
    prefsPrefixPlayer_ =
        isPlayer_ || player == nullptr ? prefsPrefixShared_ : player->FullKey(prefsPrefixShared_);

    // Read with FullKey rather than GetSettingInt because this record is shared by the local
    // players. A player number of -1 stands for no record holder yet.
    HighScoreLocalPlayers = PreferencesFactory::GetInt(FullKey("HSLP"), 0);
    HighScoreLocalPlayersPlayerNumber = PreferencesFactory::GetInt(FullKey("HSLPN"), -1);
    OldHighScoreLocalPlayers = HighScoreLocalPlayers;

    SetCoins(0);
    SetScore(0);
    SetHighScore(GetSettingInt("HS", 0));
    OldHighScore = highScore_;

    // StartUnlocked overrides whatever was stored, and also marks the unlock animation as shown.
    // It is consulted only here, so setting it later does not unlock the item until this method
    // runs again.
    if (StartUnlocked) {
        IsUnlocked = IsUnlockedAnimationShown = true;
    } else {
        IsUnlocked = GetSettingInt("IsU", 0) == 1;
        IsUnlockedAnimationShown = GetSettingInt("IsUAS", 0) == 1;
    }
    Variables.LoadStrings(prefsPrefixPlayer_);
    if (loadFromResources) LoadData();
    CustomInitialisation();
    // Set last, so that on a first initialisation the setters above, and those called from
    // CustomInitialisation, queue no change messages.
    isInitialised_ = true;
}

// Overwrites the item's configuration from a definition. The unlock state is not recomputed here;
// InitialiseRuntimeValues does that from StartUnlocked.
void GameItem::ReadDefinition(const nlohmann::json& definition, std::string_view file) {
    Engine::ReadField(definition, "LocalisableName", LocalisableName, file);
    Engine::ReadField(definition, "LocalisableDescription", LocalisableDescription, file);
    Engine::ReadField(definition, "StartUnlocked", StartUnlocked, file);
    Engine::ReadField(definition, "UnlockWithCoins", UnlockWithCoins, file);
    Engine::ReadField(definition, "UnlockWithCompletion", UnlockWithCompletion, file);
    Engine::ReadField(definition, "ValueToUnlock", ValueToUnlock, file);
    // Read into a local string first, so the configured picture is replaced only when ReadField
    // reports a value.
    if (std::string sprite; Engine::ReadField(definition, "Sprite", sprite, file))
        configuredSprite_ = std::move(sprite);
    if (auto variables = definition.find("Variables"); variables != definition.end())
        Variables.ReadDefinition(*variables, file);
    if (auto templates = definition.find("LocalisableTemplateEntries");
        templates != definition.end())
        LocalisableTemplateEntries.ReadJson(*templates, "LocalisableTemplateEntries", file);
    if (auto sprites = definition.find("LocalisableSpriteEntries"); sprites != definition.end())
        LocalisableSpriteEntries.ReadJson(*sprites, "LocalisableSpriteEntries", file);
}

PlayerItem* GameItem::Player() const {
    // The downcast is unchecked. It holds because InitialiseRuntimeValues fills player_ from a
    // PlayerItem pointer; anything else stored there would break it.
    return static_cast<PlayerItem*>(player_.Get());
}

// With the prefs base "L" and number 3, the key "HS" becomes "L3.HS". An empty key gives "L3.",
// which is how the prefixes are made. Changing this format would orphan progress already stored.
std::string GameItem::FullKey(std::string_view key) const {
    return fmt::format("{}{}.{}", IdentifierBasePrefs(), number_, key);
}

// Walks from the item up through its owners, putting each one's prefix in front, until it reaches
// a player. For item "L3" owned by player "P0", "IsU" becomes "L3.IsU" and then "P0.L3.IsU". A
// player's own key gets just its own prefix.
std::string GameItem::PlayerKey(std::string_view key) const {
    std::string routed(key);
    const GameItem* item = this;
    while (!item->IsPlayer()) {
        const GameItem* owner = item->Player();
        // An item without a player (none loaded yet) keeps its progress under its own key.
        if (owner == nullptr) return item->FullKey(routed);
        routed = item->FullKey(routed);
        item = owner;
    }
    return item->FullKey(routed);
}

int GameItem::GetSettingInt(std::string_view key, int defaultValue) const {
    return PreferencesFactory::GetInt(PlayerKey(key), defaultValue);
}

bool GameItem::GetSettingBool(std::string_view key, bool defaultValue) const {
    // Booleans are stored as integers and only 1 reads as true.
    return PreferencesFactory::GetInt(PlayerKey(key), defaultValue ? 1 : 0) == 1;
}

float GameItem::GetSettingFloat(std::string_view key, float defaultValue) const {
    return PreferencesFactory::GetFloat(PlayerKey(key), defaultValue);
}

std::string GameItem::GetSettingString(std::string_view key, std::string_view defaultValue) const {
    return PreferencesFactory::GetString(PlayerKey(key), defaultValue);
}

// A value equal to the default is not stored; its key is deleted instead. Readers must therefore
// pass the same default as writers: "IsU" is written with false here and read with 0 in
// InitialiseRuntimeValues.
void GameItem::SetSetting(std::string_view key, int value, int defaultValue) const {
    if (value == defaultValue)
        PreferencesFactory::DeleteKey(PlayerKey(key));
    else
        PreferencesFactory::SetInt(PlayerKey(key), value);
}

void GameItem::SetSetting(std::string_view key, bool value, bool defaultValue) const {
    SetSetting(key, value ? 1 : 0, defaultValue ? 1 : 0);
}

void GameItem::SetSettingFloat(std::string_view key, float value, float defaultValue) const {
    // Compared approximately, so a value that differs from the default only by rounding also
    // deletes the key.
    if (Numbers::Approximately(value, defaultValue))
        PreferencesFactory::DeleteKey(PlayerKey(key));
    else
        PreferencesFactory::SetFloat(PlayerKey(key), value);
}

void GameItem::SetSetting(std::string_view key, std::string_view value,
                          std::string_view defaultValue) const {
    if (value == defaultValue)
        PreferencesFactory::DeleteKey(PlayerKey(key));
    else
        PreferencesFactory::SetString(PlayerKey(key), value);
}

// Copies the state into the preferences but does not call PreferencesFactory::Save; PayFor of the
// unlock button, for one, does so afterwards.
void GameItem::UpdatePlayerPrefs() {
    SetSetting("IsU", IsUnlocked, false);
    SetSetting("IsUAS", IsUnlockedAnimationShown, false);
    SetSetting("HS", highScore_, 0);
    // The shared record is written only once it holds something, and never deleted here, unlike
    // the settings above, which drop their key at the default.
    if (HighScoreLocalPlayers != 0)
        PreferencesFactory::SetInt(FullKey("HSLP"), HighScoreLocalPlayers);
    if (HighScoreLocalPlayersPlayerNumber != -1)
        PreferencesFactory::SetInt(FullKey("HSLPN"), HighScoreLocalPlayersPlayerNumber);
    Variables.SaveStrings(prefsPrefixPlayer_);
}

namespace {

// A key without entry shows the key itself, also while no table is loaded.
std::string TextOf(const LocalisableText& text) {
    return text.GetValue().value_or(text.Data);
}

std::optional<std::string> EntryOf(const std::string& key) {
    return Localisation::LocaliseText::Get(key, std::nullopt, true);
}

}  // namespace

// A configured text wins. Otherwise the localisation is asked for the item's own key, such as
// "L3.Name", and without an entry the identifier base and number serve, such as "Level 3".
std::string GameItem::Name() const {
    if (!LocalisableName.IsLocalisedWithNoKey()) return TextOf(LocalisableName);
    return EntryOf(FullKey("Name")).value_or(fmt::format("{} {}", IdentifierBase(), number_));
}

// Resolves like Name, but ends in an empty text when there is no entry.
std::string GameItem::Description() const {
    if (!LocalisableDescription.IsLocalisedWithNoKey()) return TextOf(LocalisableDescription);
    return EntryOf(FullKey("Desc")).value_or(std::string{});
}

// The configured picture wins and prevents any loading. Otherwise the resource is looked up on the
// first call only: the flag is set before the attempt, so a missing picture is remembered as none
// rather than searched for at each call.
std::optional<std::string> GameItem::Sprite() const {
    if (configuredSprite_) return configuredSprite_;
    if (!isSpriteLoadTried_) {
        isSpriteLoadTried_ = true;
        if (auto picture = GameManager::LoadResource<PictureResource>(ResourceName(""), true))
            loadedSprite_ = picture->Name;
    }
    return loadedSprite_;
}

namespace {

// Find yields a null pointer for an entry that does not exist; these two helpers turn that into no
// value for the sprite and template getters.
template <class Asset>
std::optional<std::string> CurrentLanguageAsset(const Asset* asset) {
    return asset != nullptr ? asset->GetObject(true) : std::nullopt;
}

template <class Asset>
std::optional<std::string> LanguageAsset(const Asset* asset, std::string_view language) {
    return asset != nullptr ? asset->GetObject(language, true) : std::nullopt;
}

}  // namespace

// None of these overloads falls back to Sprite(); a caller that wants the item's own picture
// instead asks for it, as ShowDrawn does.
std::optional<std::string> GameItem::GetSprite(std::string_view name) const {
    return CurrentLanguageAsset(LocalisableSpriteEntries.Find(name));
}

std::optional<std::string> GameItem::GetSprite(LocalisableSpriteType type) const {
    return CurrentLanguageAsset(LocalisableSpriteEntries.Find(type));
}

std::optional<std::string> GameItem::GetSprite(std::string_view name,
                                               std::string_view language) const {
    return LanguageAsset(LocalisableSpriteEntries.Find(name), language);
}

std::optional<std::string> GameItem::GetSprite(LocalisableSpriteType type,
                                               std::string_view language) const {
    return LanguageAsset(LocalisableSpriteEntries.Find(type), language);
}

std::optional<std::string> GameItem::GetTemplate(std::string_view name) const {
    return CurrentLanguageAsset(LocalisableTemplateEntries.Find(name));
}

std::optional<std::string> GameItem::GetTemplate(LocalisableTemplateType type) const {
    return CurrentLanguageAsset(LocalisableTemplateEntries.Find(type));
}

std::optional<std::string> GameItem::GetTemplate(std::string_view name,
                                                 std::string_view language) const {
    return LanguageAsset(LocalisableTemplateEntries.Find(name), language);
}

std::optional<std::string> GameItem::GetTemplate(LocalisableTemplateType type,
                                                 std::string_view language) const {
    return LanguageAsset(LocalisableTemplateEntries.Find(type), language);
}

// The new value is stored before the message is queued, and setting the value already held sends
// nothing. SetHighScore and SetCoins follow the same pattern.
void GameItem::SetScore(int value) {
    const int old = std::exchange(score_, value);
    if (isInitialised_ && old != value) SendScoreChangedMessage(value, old);
}

void GameItem::SetHighScore(int value) {
    const int old = std::exchange(highScore_, value);
    if (isInitialised_ && old != value) SendHighScoreChangedMessage(value, old);
}

void GameItem::SetCoins(int value) {
    const int old = std::exchange(coins_, value);
    if (isInitialised_ && old != value) SendCoinsChangedMessage(value, old);
}

// Raises the records along with the score. With a score of 90 and a high score of 100, 5 points
// change only the score, while 20 bring both to 110. The local players' record then follows only
// if it is below 110, and takes the player number with it.
void GameItem::AddPoints(int points, int playerNumber) {
    SetScore(score_ + points);
    if (score_ <= highScore_) return;
    SetHighScore(score_);
    if (HighScoreLocalPlayers < score_) {
        HighScoreLocalPlayers = score_;
        HighScoreLocalPlayersPlayerNumber = playerNumber;
    }
}

// Stops at 0: taking 50 from 30 leaves 0. The high score is not lowered.
void GameItem::RemovePoints(int points) {
    SetScore(std::max(score_ - points, 0));
}

// Stops at 0 as well and does not report a shortfall, so callers check beforehand whether the
// price can be paid.
void GameItem::RemoveCoins(int coins) {
    SetCoins(std::max(coins_ - coins, 0));
}

// Loads only the parts not yet held, so repeated calls do not replace data that is already there.
void GameItem::LoadData() {
    if (!jsonData_) LoadJsonData();
    if (!extensionData_) LoadGameItemExtension();
}

const nlohmann::json* GameItem::LoadJsonData() {
    // Data is parsed once, when it is first loaded; later calls return what is held. A missing or
    // non-object document leaves jsonData_ empty, so the next call tries again.
    if (!jsonData_) {
        const std::string name = ResourceName("");
        auto document = GameManager::LoadResource<nlohmann::json>(name, true);
        if (document && !document->is_object())
            Engine::Log().warn("{}: the item's data is not a JSON object; it is left out", name);
        if (document && document->is_object()) {
            jsonData_ = std::move(*document);
            ParseJsonData(*jsonData_);
        }
    }
    return JsonData();
}

// Unlike LoadJsonData, a direct call loads again each time and replaces the held extension when
// the document is an object; otherwise the old one stays.
const nlohmann::json* GameItem::LoadGameItemExtension() {
    auto document = GameManager::LoadResource<nlohmann::json>(ResourceName("_Extension"), true);
    if (document && document->is_object()) extensionData_ = std::move(*document);
    return GameItemExtensionData();
}

std::string GameItem::ToString() const {
    return fmt::format("{} {}", IdentifierBase(), number_);
}

void GameItem::SendScoreChangedMessage(int newScore, int oldScore) {
    GameManager::SafeQueueMessage(Messages::ScoreChangedMessage(this, newScore, oldScore));
}

void GameItem::SendHighScoreChangedMessage(int newHighScore, int oldHighScore) {
    GameManager::SafeQueueMessage(
        Messages::HighScoreChangedMessage(this, newHighScore, oldHighScore));
}

void GameItem::SendCoinsChangedMessage(int newCoins, int oldCoins) {
    GameManager::SafeQueueMessage(Messages::CoinsChangedMessage(this, newCoins, oldCoins));
}

// Needs no initialised identity, as type and number are passed in. For "Level" and 3 it asks for
// "Level\Level_3", the name ResourceName("") builds, so the two formats must stay alike.
std::optional<ItemDefinition> GameItem::LoadDefinition(std::string_view typeName, int number) {
    return GameManager::LoadResource<ItemDefinition>(fmt::format("{0}\\{0}_{1}", typeName, number),
                                                     true);
}

// The suffix follows the number: "_Extension" on level 3 gives "Level\Level_3_Extension".
std::string GameItem::ResourceName(std::string_view suffix) const {
    return fmt::format("{0}\\{0}_{1}{2}", IdentifierBase(), number_, suffix);
}

std::string NumberText(const GameItem* item) {
    return item != nullptr ? std::to_string(item->Number()) : std::string("none");
}

// Accepts a null item, as NumberText does, so callers can print a missing selection without
// checking first.
std::string ItemText(const GameItem* item) {
    return item != nullptr ? item->ToString() : std::string("none");
}

}  // namespace Velmora::GameStructure::GameItems::ObjectModel
