#pragma once
// What can go wrong with the save file that the player must be told about (once a run each).

namespace Velmora::Preferences {

enum class SaveProblem {
    // The file is there but cannot be read: it is left as it is and nothing is saved over it.
    Unreadable,
    // A save could not be written: the file keeps what it held before.
    NotWritten,
};

}  // namespace Velmora::Preferences
