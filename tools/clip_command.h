#pragma once
#include <CLI/CLI.hpp>

// `clip union|intersection`: polygons from standard input, the clipped polygons to standard
// output, both as JSON.
void AddClipCommand(CLI::App& app, int& exitCode);
