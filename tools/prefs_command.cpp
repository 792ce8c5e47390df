/*
 * Reads or writes one value of a player's save file from the command line. Both subcommands fill
 * the same PrefsRequest. OpenStore has to succeed before a value is touched, since it gives the
 * preference classes their folder, access and secure mode through static calls. Get then prints
 * the value, while Set converts the text to the type asked for, stores it and saves the file at
 * the end.
 */
#include "tools/prefs_command.h"

#include <cmath>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/exit_codes.h"
#include "velmora/preferences/json_prefs.h"
#include "velmora/preferences/secure_player_json_prefs.h"

namespace {

namespace fs = std::filesystem;
using Velmora::Preferences::JSONPrefs;
using Velmora::Preferences::SecurePlayerJSONPrefs;

constexpr const char* kFileName = "playerprefs.json";

struct PrefsRequest {
    std::string file;
    std::string key;
    std::string type;
    std::string value;
    bool secure = false;
    std::string passPhrase;
};

// The store reads and writes "playerprefs.json" in a data folder, as the game does.
bool OpenStore(const PrefsRequest& request, Engine::FolderAccess access) {
    const fs::path path(request.file);
    // The store is told only the folder, so a file of another name would never be opened. It is
    // refused instead of quietly using the save file beside it.
    if (path.filename() != kFileName) {
        std::cerr << "prefs: the file must be a " << kFileName << " (the game's save file), not "
                  << path << "\n";
        return false;
    }
    // A bare file name has no parent path, so the current folder is used for it.
    JSONPrefs::SetDataFolder(path.has_parent_path() ? path.parent_path() : fs::current_path(),
                             access);
    SecurePlayerJSONPrefs::SetUseSecurePrefs(request.secure);
    if (!request.passPhrase.empty()) SecurePlayerJSONPrefs::SetPassPhrase(request.passPhrase);
    return true;
}

// Reading changes nothing: no file is created or moved aside, whatever the file holds.
int Get(const PrefsRequest& request) {
    if (!OpenStore(request, Engine::FolderAccess::ReadOnly)) return kExitBadInput;
    // The option's check allows just these three types, so exactly one of the branches prints.
    if (request.type == "int") std::cout << SecurePlayerJSONPrefs::GetInt(request.key) << "\n";
    if (request.type == "float") std::cout << SecurePlayerJSONPrefs::GetFloat(request.key) << "\n";
    if (request.type == "string")
        std::cout << SecurePlayerJSONPrefs::GetString(request.key) << "\n";
    return kExitSuccess;
}

int Set(const PrefsRequest& request) {
    if (!OpenStore(request, Engine::FolderAccess::ReadWrite)) return kExitBadInput;
    try {
        // stoi and stof stop at the first character they cannot use and report how many they took:
        // "12abc" gives 12 with 2 of 5 characters used, and is refused. Text that does not start
        // with a number, or holds one out of range, makes them throw, which ends in the same
        // catch.
        std::size_t used = 0;
        if (request.type == "int") {
            const int value = std::stoi(request.value, &used);
            if (used != request.value.size()) throw std::invalid_argument("trailing text");
            SecurePlayerJSONPrefs::SetInt(request.key, value);
        } else if (request.type == "float") {
            const float value = std::stof(request.value, &used);
            if (used != request.value.size()) throw std::invalid_argument("trailing text");
            // JSON has no infinities or NaN: the file would hold null, which reads as nothing.
            if (!std::isfinite(value)) throw std::invalid_argument("not a finite number");
            SecurePlayerJSONPrefs::SetFloat(request.key, value);
        } else {
            SecurePlayerJSONPrefs::SetString(request.key, request.value);
        }
    } catch (const std::exception&) {
        std::cerr << "prefs: '" << request.value << "' is not a value of type " << request.type
                  << "\n";
        return kExitBadInput;
    }
    // Past the file size limit the write then fails and says so, instead of the tool being killed.
    std::signal(SIGXFSZ, SIG_IGN);
    // Reached only when the value was accepted, so refused text leads to no save.
    if (!SecurePlayerJSONPrefs::Save()) {
        std::cerr << "prefs: could not write " << request.file << "\n";
        // Differs from kExitBadInput because the command line was usable and only the writing
        // failed.
        return 1;
    }
    return kExitSuccess;
}

// Called for get and set alike, so the options belong to the subcommand and are written after its
// name.
void AddSecureOptions(CLI::App& command, PrefsRequest& request) {
    command.add_flag("--secure", request.secure, "The entry is scrambled (the game's secure mode)");
    command.add_option("--pass", request.passPhrase, "The pass phrase of the secure mode");
}

}  // namespace

void AddPrefsCommand(CLI::App& app, int& exitCode) {
    auto request = std::make_shared<PrefsRequest>();
    CLI::App* prefs = app.add_subcommand("prefs", "Read or write a value of a player's save file");
    prefs->add_option("FILE", request->file, "The playerprefs.json file")->required();
    // Exactly one of get and set has to be given, so only one of them fills the request they
    // share.
    prefs->require_subcommand(1);
    const auto types = CLI::IsMember({"int", "float", "string"});

    CLI::App* get =
        prefs->add_subcommand("get", "Print a value (the default when missing or damaged)");
    get->add_option("KEY", request->key)->required();
    get->add_option("TYPE", request->type)->required()->check(types);
    AddSecureOptions(*get, *request);
    get->callback([request, &exitCode] { exitCode = Get(*request); });

    CLI::App* set = prefs->add_subcommand("set", "Write a value and save the file");
    set->add_option("KEY", request->key)->required();
    set->add_option("TYPE", request->type)->required()->check(types);
    set->add_option("VALUE", request->value)->required();
    AddSecureOptions(*set, *request);
    set->callback([request, &exitCode] { exitCode = Set(*request); });
}
