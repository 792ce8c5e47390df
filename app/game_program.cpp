#include "app/game_program.h"

#include <random>
#include <system_error>

#include <unistd.h>

#include "platform/engine/log.h"

namespace App {

namespace fs = std::filesystem;

fs::path GameProgram::ResourcesFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path installed = program.parent_path().parent_path() / "share" / "tangram" / "resources";
        if (fs::is_directory(installed, error)) return installed;
    }
    return TANGRAM_RESOURCES_DIR;
}

GameProgram::GameProgram(const Options& options)
    : options_(options),
      dataFolder_(options.dataDir),
      preferences_(dataFolder_),
      resources_(ResourcesFolder()),
      world_(std::make_unique<Engine::World>(resources_, registry_,
                                             options.seed.value_or(std::random_device{}()))) {
    world_->LoadScene(kStartScene);
}

void GameProgram::Quit() {
    world_->ApplicationQuit();
    preferences_.Save();
}

}  // namespace App
