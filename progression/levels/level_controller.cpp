// The pack record and the level list: the parts of LevelController that need the game.
#include "progression/levels/level_controller.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/engine/log.h"
#include "progression/levels/messages/level_unlocked_message.h"
#include "progression/levels/messages/pack_unlocked_message.h"
#include "velmora/game_structure/constants.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/levels/object_model/level.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/preferences/preferences_factory.h"

namespace {

using Velmora::GameStructure::GameManager;
using Velmora::GameStructure::LevelItemManager;
using Velmora::Preferences::PreferencesFactory;

// The list grows once the player unlocks a level this close to its end.
constexpr int kLevelsLeftBeforeGrowth = 5;

// Null without a game manager or while it has no level list, so callers check the result.
LevelItemManager* GameLevels() {
    GameManager* game = GameManager::Instance();
    return game != nullptr ? game->Levels.get() : nullptr;
}

bool IsPackNumber(int pack) {
    return pack >= 1 && pack <= LevelController::packs;
}

// Entries start at 0 and packs at 1, so pack 2 reads entry 1. An unknown pack gives 0.
int PackEntry(const std::array<int, LevelController::packs>& entries, int pack) {
    return IsPackNumber(pack) ? entries[static_cast<std::size_t>(pack - 1)] : 0;
}

// Pack 1 starts at level 1 and pack 2 at (2 - 1) * 16 + 1 = 17.
int FirstLevelOfPack(int pack) {
    return (pack - 1) * LevelController::levelsPerPage + 1;
}

bool DescribesPack(const nlohmann::json& element, int pack) {
    if (!element.is_object()) return false;
    const auto number = element.find("number");
    // Compared as an integer; truncating the double keeps any stored number convertible.
    return number != element.end() && number->is_number() &&
           std::trunc(number->get<double>()) == pack;
}

// An unreadable record is kept as it is stored; the packs it held stay locked until the player
// earns them again.
std::optional<nlohmann::json> ReadPackets() {
    const std::string text = PreferencesFactory::GetString(Constants::KeyUnlockedPacks, "");
    // Nothing stored is an empty record that may be saved later, unlike the nullopt of an
    // unreadable one.
    if (text.empty()) return nlohmann::json::array();
    // With exceptions turned off, malformed text yields a discarded value. That is not an array
    // either, so the check below covers both bad syntax and JSON of another type.
    nlohmann::json packets = nlohmann::json::parse(text, nullptr, false);
    if (!packets.is_array()) {
        Engine::Log().warn("LevelController: the stored {} is not a JSON array: {}",
                           Constants::KeyUnlockedPacks, text);
        return std::nullopt;
    }
    return packets;
}

}  // namespace

// Looks only at the time and the level's number; the rule that earlier stars stop the payment is
// in CoinsForLevel.
int LevelController::GetCoins(const Level& level, float time) {
    return CoinsFromTime(time, PiecesForLevel(level.Number()), level.Number());
}

int LevelController::CoinsForLevel(const Level& level, int oldStars, float time) {
    return CoinsForLevel(level.Number(), oldStars, level.StarsWon(), time);
}

bool LevelController::StarGiveCoins(const Level& level, int bitMask) {
    return StarGiveCoins(level.StarsWon(), bitMask);
}

void LevelController::UnlockLevel(int index) {
    LevelItemManager* levels = GameLevels();
    Level* level = levels != nullptr ? levels->GetItem(index) : nullptr;
    // An open level returns here, so it queues no second message.
    if (level == nullptr || level->IsUnlocked) return;
    level->IsUnlocked = true;
    level->UpdatePlayerPrefs();
    GameManager::SafeQueueMessage(LevelUnlockedMessage(index));
}

bool LevelController::NeedToGenerateMoreLevels() {
    LevelItemManager* levels = GameLevels();
    if (levels == nullptr) return false;
    // A list no longer than the distance grows once its first level is open.
    const int watched = std::max(TotalLevels() - kLevelsLeftBeforeGrowth, 1);
    // With 32 levels this looks at level 27. With 4 the difference is -1, so level 1 is watched
    // instead.
    const Level* level = levels->GetItem(watched);
    return level != nullptr && level->IsUnlocked;
}

void LevelController::GenerateMoreLevels() {
    GameManager* game = GameManager::Instance();
    if (game == nullptr || !game->Levels) return;
    // Two counts grow here: the stored one holds only added levels, the game manager's holds the
    // whole list. With 96 configured and 16 added, the stored count goes from 16 to 32 and the
    // other from 112 to 128.
    const int added = PreferencesFactory::GetInt(Constants::KeyNumberOfAdditionalCreatedLevels, 0) +
                      levelsPerPage;
    // The count keeps following the list, so a second growth in the same run, or a set-up
    // again, starts from the grown list and not from the one of the start.
    game->NumberOfAutoCreatedLevels += levelsPerPage;
    game->Levels->Load(1, game->NumberOfAutoCreatedLevels, 0, true);
    PreferencesFactory::SetInt(Constants::KeyNumberOfAdditionalCreatedLevels, added);
    PreferencesFactory::Save();
}

int LevelController::TotalLevels() {
    const LevelItemManager* levels = GameLevels();
    return levels != nullptr ? static_cast<int>(levels->Items().size()) : 0;
}

int LevelController::PackScore(int pack) {
    return PackEntry(packsScore, pack);
}

int LevelController::PackCoins(int pack) {
    return PackEntry(packsCoins, pack);
}

bool LevelController::ShouldUnlockPack(int pack) {
    // Must come before the score test: PackScore gives 0 for an unknown pack, which a score of 0
    // would already meet.
    if (!IsPackNumber(pack)) return false;
    const GameManager* game = GameManager::Instance();
    const auto* player = game != nullptr ? game->GetPlayer() : nullptr;
    return player != nullptr && player->Score() >= PackScore(pack);
}

bool LevelController::PackUnlocked(int pack) const {
    // Pack 1 is open without a record. Numbers past the last pack count as unlocked, so callers
    // that test this first never try to open them.
    if (pack == 1 || pack > packs) return true;
    const nlohmann::json* info = PacketInfo(pack);
    if (info == nullptr) return false;
    const auto unlocked = info->find("unlocked");
    // Only the JSON value true counts; a stored 1 or "true" leaves the pack locked.
    return unlocked != info->end() && *unlocked == true;
}

// The pointer leads into packets_, so it must not be kept across UnlockPack or Reload, which may
// move or replace the elements.
const nlohmann::json* LevelController::PacketInfo(int pack) const {
    if (!packets_) return nullptr;
    for (const nlohmann::json& element : *packets_) {
        if (DescribesPack(element, pack)) return &element;
    }
    return nullptr;
}

void LevelController::UnlockPack(int pack) {
    // Unlocking after an unreadable record starts a new one, and the SaveState below then replaces
    // the stored text.
    if (!packets_) packets_ = nlohmann::json::array();
    auto element = std::find_if(packets_->begin(), packets_->end(),
                                [pack](const nlohmann::json& e) { return DescribesPack(e, pack); });
    if (element == packets_->end()) {
        // The two string-keyed pairs form one JSON object, so a single element is appended.
        packets_->push_back({{"number", pack}, {"unlocked", true}});
    } else {
        (*element)["unlocked"] = true;
    }
    GameManager::SafeQueueMessage(PackUnlockedMessage(pack));
    UnlockLevel(FirstLevelOfPack(pack));
    // Saved last, after the pack's first level has been opened.
    SaveState();
}

// Each pack is judged by itself, so one call can open several: a score of 45 opens packs 2 and 3
// (15 and 40) but not pack 4 (90).
void LevelController::CheckAndUnlockPacks() {
    for (int pack = 1; pack <= packs; ++pack) {
        if (!PackUnlocked(pack) && ShouldUnlockPack(pack)) UnlockPack(pack);
    }
}

// Opens the lowest locked pack whatever the player's score or coins. Pack 1 counts as open, so the
// first candidate is pack 2.
bool LevelController::UnlockNextPack() {
    for (int pack = 1; pack <= packs; ++pack) {
        if (!PackUnlocked(pack)) {
            UnlockPack(pack);
            return true;
        }
    }
    return false;
}

void LevelController::GameSetup() {
    Reload();
}

void LevelController::Reload() {
    packets_ = ReadPackets();
}

void LevelController::SaveState() {
    if (!packets_) return;
    // An empty record is stored as no key at all, which ReadPackets turns back into an empty
    // array.
    if (packets_->empty()) {
        PreferencesFactory::DeleteKey(Constants::KeyUnlockedPacks);
    } else {
        PreferencesFactory::SetString(Constants::KeyUnlockedPacks, packets_->dump());
    }
    PreferencesFactory::Save();
}
