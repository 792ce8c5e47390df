#pragma once
#include <CLI/CLI.hpp>

// `rules LEVEL [TIME] [--old-stars B]`: a level's pack, pieces and star limits, and with a time
// what that time is worth, as one JSON object on standard output.
void AddRulesCommand(CLI::App& app, int& exitCode);
