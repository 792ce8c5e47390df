#pragma once
// The preferences document: one JSON object held in memory for the whole run and written to
// "playerprefs.json" in the data folder on Save(). Its whole text is also what progress
// synchronisation uploads and restores.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/data_folder.h"
#include "velmora/preferences/save_problem.h"

namespace Velmora::Preferences {

class JSONPrefs {
public:
    JSONPrefs() = delete;

    // Where the document lives; forgets the document in memory, which is read again on next use.
    // Until called, the engine's default data folder is used. A folder that is only read is
    // never changed: no file is created, moved aside or saved.
    static void SetDataFolder(std::filesystem::path folder,
                              Engine::FolderAccess access = Engine::FolderAccess::ReadWrite);

    // Reads the file (creating it as "{}" when missing). A file that is not a JSON object is kept
    // aside as "playerprefs.json.corrupt" and the document starts empty. A file that is there
    // but cannot be read is left alone: the document starts empty and is never saved over it.
    static void Load();
    [[nodiscard]] static std::filesystem::path Path();
    [[nodiscard]] static std::string String();
    // Swaps in another document (a restored download); text that is not a JSON object is refused
    // and the current document kept. The file changes on the next Save().
    static bool Replace(std::string_view json);

    [[nodiscard]] static bool HasKey(std::string_view key);
    [[nodiscard]] static bool HasNumber(std::string_view key);
    [[nodiscard]] static bool HasString(std::string_view key);
    // Numbers are truncated toward zero and held to the int range; other values read as absent.
    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    [[nodiscard]] static std::string GetString(std::string_view key,
                                               std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // False (and a warning on the log) when the file could not be written; false, writing
    // nothing, while the file could not be read. While saves are held, the document is only
    // marked to be written when the last hold ends, and true means it will be tried then.
    static bool Save();
    // False while Save() keeps off a file that could not be read.
    [[nodiscard]] static bool SavesToFile();
    // A problem the player has not been told about yet; each is given once a run.
    [[nodiscard]] static std::optional<SaveProblem> TakeUntoldProblem();

    // Holds saves for as long as it lives: the program holds them over each frame, so the
    // many saves of one frame (a result, its coins, its stars, the next level) write the file
    // once, when the frame ends. Quitting, pausing and stop signals come between frames, where
    // a save writes at once.
    class HeldSaves {
    public:
        HeldSaves();
        ~HeldSaves();
        HeldSaves(const HeldSaves&) = delete;
        HeldSaves& operator=(const HeldSaves&) = delete;
    };

private:
    static bool Write();
};

}  // namespace Velmora::Preferences
