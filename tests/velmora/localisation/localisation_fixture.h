/*
 * Lets the localisation store run without a game: it asks a fake host for its tables and hands it
 * the change messages, and the host answers from a map and records what arrives. The store's state
 * is static and outlives a test, so the fixture clears it both before and after each one. Tables
 * go in through SetMaster or SetGameTable before the store loads them.
 */
#pragma once
// A fresh localisation store per test, fed from tables held in memory, with the messages it
// announces kept for inspection and the preference store in its own empty folder.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/velmora/preferences/preferences_fixture.h"
#include "velmora/localisation/localisation_host.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/localisation/messages/localisation_changed_message.h"

namespace Velmora::Localisation {

class FakeLocalisationHost final : public ILocalisationHost {
public:
    [[nodiscard]] std::optional<std::string> ResourceText(std::string_view name) const override {
        // Counts calls to this method; GameResourceText does not add to it. The counter is mutable
        // because the interface makes the method const.
        ++reads;
        return Find(resources, name);
    }
    // As the game manager: the game's own table, or else the one under "Default/".
    [[nodiscard]] std::optional<std::string> GameResourceText(
        std::string_view name) const override {
        if (auto own = Find(resources, name)) return own;
        return Find(resources, "Default/" + std::string(name));
    }
    [[nodiscard]] std::string SystemLanguageName() const override { return systemLanguage; }
    void SafeQueueMessage(std::unique_ptr<Messaging::BaseMessage> message) override {
        // A cast to a reference throws when the type is wrong, so an unexpected message cannot
        // pass unnoticed. The names are copied because the message is destroyed on return.
        const auto& changed = dynamic_cast<const Messages::LocalisationChangedMessage&>(*message);
        changes.push_back({changed.NewLocalisation, changed.OldLocalisation});
    }

    struct Change {
        std::string New;
        std::string Old;
        friend bool operator==(const Change&, const Change&) = default;
    };

    // The transparent comparison lets find take a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> resources;
    std::string systemLanguage = "Unknown";
    std::vector<Change> changes;
    mutable int reads = 0;

private:
    static std::optional<std::string> Find(
        const std::map<std::string, std::string, std::less<>>& in, std::string_view name) {
        const auto found = in.find(name);
        return found != in.end() ? std::optional<std::string>(found->second) : std::nullopt;
    }
};

class LocalisationTest : public Preferences::PreferencesTest {
protected:
    void SetUp() override {
        PreferencesTest::SetUp();
        LocaliseText::SetHost(&host);
        LocaliseText::ClearDictionaries();
        LocaliseText::SetAllowedLanguages({});
    }

    void TearDown() override {
        // The host is a member of the test and is about to be destroyed, so the static store has
        // to let go of it first.
        LocaliseText::SetHost(nullptr);
        LocaliseText::ClearDictionaries();
        LocaliseText::SetAllowedLanguages({});
        PreferencesTest::TearDown();
    }

    void SetMaster(std::string text) { host.resources["Default/Localisation"] = std::move(text); }
    // GameResourceText tries this name first, so a game table hides the master there, while
    // ResourceText still finds the master under its full name.
    void SetGameTable(std::string text) { host.resources["Localisation"] = std::move(text); }

    FakeLocalisationHost host;
};

}  // namespace Velmora::Localisation
