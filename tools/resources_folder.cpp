/*
 * Climbs from the running program's folder until one holds resources/Pieces. If the link cannot be
 * read, the path is empty and the loop is skipped.
 */
#include "tools/resources_folder.h"

#include <system_error>

namespace fs = std::filesystem;

fs::path DefaultResources() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    for (fs::path folder = program.parent_path(); !folder.empty() && folder != folder.root_path();
         folder = folder.parent_path()) {
        if (fs::is_directory(folder / "resources" / "Pieces", error)) return folder / "resources";
    }
    return "resources";
}
