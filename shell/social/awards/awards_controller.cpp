/*
 * Shows an award received as JSON and hands it out when the player claims it. The award comes
 * through SetAward or, at Start, from the backend object; Describe turns it into a text and a
 * picture, and PopulateData puts them into the dialog. ClaimAwards reads the same JSON again, pays
 * each part, saves, and only then forgets the award here, on the device and in the backend object.
 * The flag claimed_ tells OnDestroy whether that has happened.
 */
#include "shell/social/awards/awards_controller.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "online/game_sparks_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "progression/boosts/boost_catalogue.h"
#include "progression/boosts/boost_controller.h"
#include "progression/levels/level_controller.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"

namespace {

using Json = nlohmann::json;
using Velmora::GameStructure::GameManager;
using Velmora::Localisation::LocaliseText;
using Velmora::Preferences::PreferencesFactory;
using Velmora::UI::Dialogs::Components::DialogInstance;

// The same table answers both HasAction and RunAction, so the two can't disagree about a name.
constexpr Velmora::UI::Dialogs::Components::NamedActions<AwardsController, 1> kActions{{
    {"ClaimAwards", &AwardsController::ClaimAwards},
}};

// A whole number of at least 1 that fits an int; none otherwise.
std::optional<int> Amount(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number()) return std::nullopt;
    const double value = found->get<double>();
    // The range is tested before the cast, because casting a double that doesn't fit an int is
    // undefined. The last test refuses fractions: 2.5 becomes 2, which differs, while 3.0 passes
    // as 3.
    if (value < 1 || value > INT_MAX || value != static_cast<double>(static_cast<int>(value)))
        return std::nullopt;
    return static_cast<int>(value);
}

struct Boosts {
    std::string key;
    std::string nameKey;
    int amount = 0;
};

// A "boosterPack" whose key names one of the game's boosts.
std::optional<Boosts> BoosterPack(const Json& awards) {
    const auto pack = awards.find("boosterPack");
    if (pack == awards.end() || !pack->is_object()) return std::nullopt;
    const auto key = pack->find("key");
    const std::optional<int> amount = Amount(*pack, "amount");
    if (key == pack->end() || !key->is_string() || !amount) return std::nullopt;
    // The key comes from outside the program, so it's accepted only if the catalogue has an item
    // of type Boost with that key.
    for (const BoostItem& item : BoostCatalogue::Build())
        if (item.Type == BoostType::Boost && item.Key == key->get<std::string>())
            return Boosts{item.Key, item.NameLanguageKey, *amount};
    return std::nullopt;
}

}  // namespace

// Later parts overwrite earlier ones, so coins win over levels, and levels over boosts. Levels set
// no picture: an award of boosts and levels shows the levels' text with the boost's picture. What
// isn't shown is still paid by ClaimAwards.
AwardsController::Shown AwardsController::Describe(const Json& awards) {
    Shown shown;
    if (!awards.is_object()) return shown;
    if (const std::optional<Boosts> boosts = BoosterPack(awards)) {
        const std::string name = LocaliseText::Get(boosts->nameKey).value_or(boosts->nameKey);
        shown.text = LocaliseText::FormatValues("Awards.Boosts", boosts->amount, name);
        shown.picture = std::string(BoostController::BoostImagePrefix) + boosts->key;
    }
    if (awards.contains("unlockedLevels"))
        shown.text = LocaliseText::Get("Awards.UnlockedLevels").value_or("Awards.UnlockedLevels");
    if (const std::optional<int> coins = Amount(awards, "coins")) {
        shown.text = LocaliseText::FormatValues("Awards.Coins", *coins);
        shown.picture = std::string(CoinPicture);
    }
    return shown;
}

void AwardsController::Start() {
    GetWorld().Service<ProgramServices>().Analytics().ScreenView(ScreenName, "Dialog");
    // An award set before Start is already displayed and isn't replaced by the backend's.
    if (_awards) return;
    if (const GameSparksManager* backend = GameSparksManager::Instance();
        backend != nullptr && backend->_awards)
        SetAward(*backend->_awards);
    else
        PopulateData();
}

void AwardsController::SetAward(const Json& awards) {
    _awards = awards;
    PopulateData();
}

void AwardsController::PopulateData() {
    const Shown shown = _awards ? Describe(*_awards) : Shown{};
    // Inactive parts are searched too, because an earlier pass without an award may have switched
    // this one off, and a later SetAward has to find it again.
    if (Engine::GameObject* part = Owner().FindInChildren("ph_Text", Engine::Inactive::Include)) {
        part->SetActive(shown.text.has_value());
        if (auto* text = part->GetComponent<Engine::Text>(); text != nullptr && shown.text)
            text->SetText(*shown.text);
    }
    if (Engine::GameObject* part = Owner().FindInChildren("ph_Image", Engine::Inactive::Include)) {
        part->SetActive(shown.picture.has_value());
        if (auto* image = part->GetComponent<Engine::Image>(); image != nullptr && shown.picture)
            image->SetSprite(*shown.picture);
    }
}

// The next pack, or when every pack is open a page of new levels, the first of which opens.
void AwardsController::UnlockLevels() {
    LevelController* levels = LevelController::Instance();
    Engine::GameObject* standIn = nullptr;
    if (levels == nullptr) {
        // The menu has no level controller: one stands in for the claim and saves as it goes.
        standIn = &GetWorld().CreateObject("AwardLevels", &Owner());
        levels = &standIn->AddComponent<LevelController>();
    }
    if (!levels->UnlockNextPack()) {
        // The new page is added first, so the total already includes it: with 60 levels after that
        // and 20 to a page, level 60 - 20 + 1 = 41 opens, the first of the page.
        LevelController::GenerateMoreLevels();
        LevelController::UnlockLevel(LevelController::TotalLevels() -
                                     LevelController::levelsPerPage + 1);
    }
    levels->SaveState();
    if (standIn != nullptr) GetWorld().Destroy(*standIn);
}

// The parts are independent: an unknown boost is logged and skipped, and the coins are still paid.
// With no award at all, the steps after the payment still run and the dialog closes.
void AwardsController::ClaimAwards() {
    if (_awards && _awards->is_object()) {
        const Json& awards = *_awards;
        if (awards.contains("unlockedLevels")) UnlockLevels();
        if (const std::optional<Boosts> boosts = BoosterPack(awards))
            BoostController::AddBoostAnywhere(boosts->key, boosts->amount);
        else if (awards.contains("boosterPack"))
            Engine::Log().warn("AwardsController: the award's boosts name no boost of the game: {}",
                               awards["boosterPack"].dump());
        if (const std::optional<int> coins = Amount(awards, "coins"))
            if (GameManager* game = GameManager::Instance())
                if (auto* player = game->Player()) player->AddCoins(*coins);
    }
    // Comes after the coins are added, so the player's new balance is what gets written, and
    // before the preferences are saved below.
    if (GameManager* game = GameManager::Instance())
        if (auto* player = game->Player()) player->UpdatePlayerPrefs();
    // Claimed: the device no longer keeps it for a later showing.
    if (Engine::EnginePreferences* engine =
            GetWorld().Service<ProgramServices>().EnginePreferences()) {
        engine->DeleteKey(GameSparksManager::PendingAwardKey());
        engine->Save();
    }
    PreferencesFactory::Save();
    _awards.reset();
    // Set before the dialog is told it's done, so that OnDestroy, whenever it follows, knows the
    // award was claimed.
    claimed_ = true;
    // The backend object holds its own copy, which the next dialog's Start would otherwise show
    // again.
    if (GameSparksManager* backend = GameSparksManager::Instance()) backend->_awards.reset();
    if (auto* dialog = Owner().GetComponent<DialogInstance>()) dialog->Done();
}

// Gone unclaimed (its scene ended): the device still keeps the award, and the backend's next
// fetch shows it again.
void AwardsController::OnDestroy() {
    // After a claim the backend object was already cleared, so an award that has arrived there
    // since is left alone.
    if (claimed_) return;
    if (GameSparksManager* backend = GameSparksManager::Instance()) backend->_awards.reset();
}

bool AwardsController::HasAction(std::string_view action) const {
    return Velmora::UI::Dialogs::Components::HasNamedAction(kActions, action);
}

bool AwardsController::RunAction(std::string_view action, int /*customReturnCode*/) {
    return Velmora::UI::Dialogs::Components::RunNamedAction(*this, kActions, action);
}
