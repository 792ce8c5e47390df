#pragma once
#include <CLI/CLI.hpp>

// `aspect W H ORIENTATION`: the factor a level definition's positions are multiplied by on a
// screen of W × H pixels held in ORIENTATION, {"factor": …}.
void AddAspectCommand(CLI::App& app, int& exitCode);
