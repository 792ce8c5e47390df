#pragma once
// How the program meets the signals the system sends it.

namespace App {

// A write past the file size limit (`ulimit -f`) then fails with EFBIG instead of ending the
// program, so a save that cannot be written keeps the old file and the game goes on.
void IgnoreFileSizeSignal();

// SIGTERM, SIGINT and SIGHUP then ask the game to end as its quit does (its state saved, exit
// 0), in every mode. Standard input then reads as ended, so a control session waiting for its
// next line ends too.
void StopOnSignals();
// A stop signal arrived.
[[nodiscard]] bool StopRequested();

}  // namespace App
