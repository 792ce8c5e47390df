/*
 * Resolves the running program through /proc/self/exe, climbs two folders and appends
 * share/tangram/resources; a failed link read or a missing folder falls through to the
 * compile-time TANGRAM_RESOURCES_DIR.
 */
#include "platform/engine/game_resources_folder.h"

#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

fs::path GameResourcesFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path installed =
            program.parent_path().parent_path() / "share" / "tangram" / "resources";
        if (fs::is_directory(installed, error)) return installed;
    }
    return TANGRAM_RESOURCES_DIR;
}

}  // namespace Engine
