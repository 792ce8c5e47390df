/*
 * Answers text look-ups from one in-memory store that fills itself on demand. A look-up triggers
 * the load, which reads the master table, lays the game's table over it and then picks a language;
 * the pick comes last because it searches the language list that both tables build. Each key holds
 * its texts by position in that list, and the current language is kept as such a position too.
 * Changes of language go through SetLanguage, which saves the choice and queues a message on the
 * host.
 */
#include "velmora/localisation/localise_text.h"

#include <algorithm>
#include <memory>

#include "platform/engine/log.h"
#include "velmora/localisation/messages/localisation_changed_message.h"
#include "velmora/localisation/table_reader.h"
#include "velmora/preferences/preferences_factory.h"

namespace Velmora::Localisation {

namespace {

constexpr std::string_view MasterTableName = "Default/Localisation";
constexpr std::string_view GameTableName = "Localisation";
constexpr std::string_view LanguagePreference = "Language";

struct Store {
    ILocalisationHost* Host = nullptr;
    bool IsLoaded = false;
    bool LoadTried = false;  // so that a failing table is read and reported once, not per look-up
    LocaliseText::LocalisationMap Localisations;
    // Only appended to between clears, because positions in it index every Texts entry and
    // LanguageIndex.
    std::vector<std::string> Languages;
    std::vector<std::string> AllowedLanguages;
    std::optional<std::string> Language;
    std::size_t LanguageIndex = 0;  // meaningful only while Language is set
    std::optional<std::string> DefaultUserLanguage;
};

// Built on first use, so it is ready whenever the first caller arrives. No lock guards its
// contents, and even a look-up may load tables, so callers have to stay on one thread.
Store& State() {
    static Store store;
    return store;
}

// Exact, case-sensitive match. Position 0 is a hit, so callers test whether there is a result, not
// its value.
std::optional<std::size_t> PositionOf(const std::vector<std::string>& list, std::string_view name) {
    const auto found = std::find(list.begin(), list.end(), name);
    if (found == list.end()) return std::nullopt;
    return static_cast<std::size_t>(found - list.begin());
}

// The first language of a later table that an earlier one named already.
void TakeDefaultUserLanguage(const TableRow& header) {
    Store& store = State();
    if (store.DefaultUserLanguage) return;
    for (std::size_t column = 1; column < header.size(); ++column) {
        if (PositionOf(store.Languages, header[column])) {
            store.DefaultUserLanguage = header[column];
            return;
        }
    }
}

// Language position of each header cell after the first; names met for the first time join the
// language list. A name written twice in one header joins once and its later column wins.
std::vector<std::size_t> MapColumns(const TableRow& header) {
    // With English and German known, the header KEY,German,French appends French and yields the
    // positions 1 and 2.
    std::vector<std::string>& languages = State().Languages;
    std::vector<std::size_t> positions;
    for (std::size_t column = 1; column < header.size(); ++column) {
        auto position = PositionOf(languages, header[column]);
        if (!position) {
            languages.push_back(header[column]);
            position = languages.size() - 1;
        }
        positions.push_back(*position);
    }
    return positions;
}

void StoreRow(const TableRow& row, const std::vector<std::size_t>& positions) {
    Store& store = State();
    // Sized to the whole language list, which does not shrink between clears, so an earlier and
    // perhaps shorter entry fits in the copy below.
    LocaliseText::Texts texts(store.Languages.size());
    const auto existing = store.Localisations.find(row.front());
    if (existing != store.Localisations.end())
        std::copy(existing->second.begin(), existing->second.end(), texts.begin());
    // Cells the row lacks keep the earlier text, while a cell that is present replaces it even
    // when empty. ReadTable turns away rows longer than the header, which keeps positions[column -
    // 1] in range.
    for (std::size_t column = 1; column < row.size(); ++column)
        texts[positions[column - 1]] = row[column];
    store.Localisations.insert_or_assign(row.front(), std::move(texts));
}

// False when the table failed; the rows before a failing one stay read.
bool ReadTable(std::string_view text, std::string_view name, bool isMaster) {
    const std::vector<TableRow> rows = ReadTableRows(text);
    if (rows.empty() || rows.front().size() < 2) {
        Engine::Log().info("{}: File should contain at least 2 columns (KEY,<Language>", name);
        return false;
    }
    const TableRow& header = rows.front();
    // Has to run before MapColumns, which adds every name of this header to the language list;
    // after it the first column would match whatever it named.
    if (!isMaster) TakeDefaultUserLanguage(header);
    const std::vector<std::size_t> positions = MapColumns(header);
    for (std::size_t index = 1; index < rows.size(); ++index) {
        if (rows[index].size() > header.size()) {
            Engine::Log().warn(
                "{}: row {} has {} cells but the header only {}; reading stops there", name,
                index + 1, rows[index].size(), header.size());
            return false;
        }
        StoreRow(rows[index], positions);
    }
    return true;
}

// Without a host nothing is sent. The first choice after a clear has no old language and carries
// an empty name for it.
void Announce(const std::string& newLanguage, const std::optional<std::string>& oldLanguage) {
    if (ILocalisationHost* host = State().Host) {
        host->SafeQueueMessage(std::make_unique<Messages::LocalisationChangedMessage>(
            newLanguage, oldLanguage.value_or(std::string{})));
    }
}

}  // namespace

// Only swaps the pointer. A load already tried without a host is not repeated until
// ReloadDictionary or ClearDictionaries is called.
void LocaliseText::SetHost(ILocalisationHost* host) {
    State().Host = host;
}

void LocaliseText::LoadDictionary() {
    if (!State().LoadTried) ReloadDictionary();
}

void LocaliseText::ReloadDictionary() {
    ClearDictionaries();
    Store& store = State();
    // Set after the clear, which resets it, and whatever the outcome below, so that the next
    // look-up does not read again.
    store.LoadTried = true;
    if (store.Host != nullptr) {
        if (auto master = store.Host->ResourceText(MasterTableName))
            store.IsLoaded = ReadTable(*master, MasterTableName, true);
        // This look-up can fall back to "Default/" and return the master again, which rewrites the
        // same cells and makes the master's first language the default. The result is ignored: a
        // failing game table leaves a loaded master usable.
        if (auto game = store.Host->GameResourceText(GameTableName))
            ReadTable(*game, GameTableName, false);
    }
    // A master that fails part way leaves rows and languages behind, but Get and Exists check
    // IsLoaded first and do not use them.
    if (!store.IsLoaded) {
        Engine::Log().error("Could not load localisation data");
        return;
    }
    SetDefaultLanguage();
}

void LocaliseText::ClearDictionaries() {
    Store& store = State();
    store.IsLoaded = false;
    store.LoadTried = false;
    store.Localisations.clear();
    store.Languages.clear();
    // With the language forgotten, the next pick counts as a change and is announced even if it is
    // the same language.
    store.Language.reset();
    store.LanguageIndex = 0;
    store.DefaultUserLanguage.reset();
}

std::optional<std::string> LocaliseText::Get(std::string_view key,
                                             std::optional<std::string_view> language,
                                             bool missingReturnsNull) {
    LoadDictionary();
    const Store& store = State();
    if (!store.IsLoaded) return std::nullopt;
    const auto entry = store.Localisations.find(key);
    const std::optional<std::string> missing =
        missingReturnsNull ? std::nullopt : std::optional<std::string>(key);
    if (entry == store.Localisations.end()) return missing;
    const Texts& texts = entry->second;
    if (language) {
        const auto position = PositionOf(store.Languages, *language);
        // A key written only by a two-language master has two texts; if the game's table then adds
        // French at position 2, asking for French gives none instead of reading past the end.
        if (position && *position < texts.size()) return texts[*position];
        return std::nullopt;
    }
    if (store.Language && store.LanguageIndex < texts.size()) return texts[store.LanguageIndex];
    return missing;
}

bool LocaliseText::Exists(std::string_view key) {
    LoadDictionary();
    const Store& store = State();
    return store.IsLoaded && store.Localisations.contains(key);
}

std::string LocaliseText::Format(std::string_view key, fmt::format_args arguments) {
    // None means that the master is not loaded or the key has no text in the current language; the
    // key is formatted instead.
    const std::optional<std::string> text = Get(key);
    return CompositeFormat(text ? std::string_view(*text) : key, arguments);
}

std::string LocaliseText::Format(std::string_view key, std::span<const std::string> arguments) {
    const std::optional<std::string> text = Get(key);
    return CompositeFormat(text ? std::string_view(*text) : key, arguments);
}

// Does not trigger a load, so it stays none until a look-up or an explicit load has picked a
// language.
const std::optional<std::string>& LocaliseText::Language() {
    return State().Language;
}

void LocaliseText::SetLanguage(std::string_view language) {
    Store& store = State();
    if (store.Language == language) return;
    // Before a load the list is empty, so a language set that early is ignored, not remembered.
    const auto position = PositionOf(store.Languages, language);
    if (!position) return;
    // Taken out before the overwrite because the announcement needs both names.
    std::optional<std::string> previous = std::move(store.Language);
    store.Language = std::string(language);
    store.LanguageIndex = *position;
    // Always a plain entry, so the language can be read before the secure store is set up.
    Preferences::PreferencesFactory::SetString(LanguagePreference, language, false);
    Announce(*store.Language, previous);
}

const std::vector<std::string>& LocaliseText::Languages() {
    return State().Languages;
}

const std::vector<std::string>& LocaliseText::AllowedLanguages() {
    return State().AllowedLanguages;
}

void LocaliseText::SetAllowedLanguages(std::vector<std::string> languages) {
    State().AllowedLanguages = std::move(languages);
}

bool LocaliseText::IsLocalisationLoaded() {
    return State().IsLoaded;
}

const LocaliseText::LocalisationMap& LocaliseText::Localisations() {
    return State().Localisations;
}

bool LocaliseText::TrySetAllowedLanguage(std::string_view language) {
    const Store& store = State();
    if (!PositionOf(store.AllowedLanguages, language) || !PositionOf(store.Languages, language))
        return false;
    // Does nothing when the language is already current, yet the result is still true.
    SetLanguage(language);
    return true;
}

// The last two fallbacks bypass the allowed list, so a language is found even when that list is
// empty. Whichever choice wins is saved by SetLanguage, so a later load tries it ahead of the
// device language.
void LocaliseText::SetDefaultLanguage() {
    Store& store = State();
    if (TrySetAllowedLanguage(
            Preferences::PreferencesFactory::GetString(LanguagePreference, {}, false)))
        return;
    if (store.Host != nullptr && TrySetAllowedLanguage(store.Host->SystemLanguageName())) return;
    if (store.DefaultUserLanguage) SetLanguage(*store.DefaultUserLanguage);
    // The check on Language matters when this is called directly: without a default from the
    // game's table, a language already set is kept.
    if (!store.Language && !store.Languages.empty()) SetLanguage(store.Languages.front());
}

}  // namespace Velmora::Localisation
