#pragma once
#include <filesystem>

// The source tree's resources, found upwards from the program (build/bin/tangram-tool); the
// relative folder "resources" when there is none.
[[nodiscard]] std::filesystem::path DefaultResources();
