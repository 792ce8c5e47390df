#pragma once
// How the program meets the signals the system sends it.

namespace App {

// A write past the file size limit (`ulimit -f`) then fails with EFBIG instead of ending the
// program, so a save that cannot be written keeps the old file and the game goes on.
void IgnoreFileSizeSignal();

}  // namespace App
