#pragma once
// Where the game's content is: beside an installed program (PREFIX/bin/X finds
// PREFIX/share/tangram/resources), else the source tree the program was built from. The game,
// its tools and the tests all find it this way.
#include <filesystem>

namespace Engine {

[[nodiscard]] std::filesystem::path GameResourcesFolder();

}  // namespace Engine
