#pragma once
#include <CLI/CLI.hpp>

// `prefs FILE get KEY int|float|string [--secure --pass P]` prints a value of a player's save
// file as the game reads it; `prefs FILE set KEY TYPE VALUE [...]` writes it and saves.
void AddPrefsCommand(CLI::App& app, int& exitCode);
