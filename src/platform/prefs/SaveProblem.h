#pragma once
// Why the store could not make the game's progress durable. The store keeps the
// problem of its last save so that every part of the game that saves, and every
// front end that reports, reads the same answer from one place.

#include <string_view>

namespace vs {

/// What stands between the store and its file.
enum class SaveProblem {
    DiskFull,     ///< the disk (or the user's quota) has no room for the save
    NotWritable,  ///< the file or its folder cannot be written (permissions, read-only disk)
    WriteFailed,  ///< any other failure of the file while saving
};

/// A short plain text for logs and the control interface: "disk full", "not writable",
/// "write failed".
[[nodiscard]] constexpr std::string_view Describe(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::DiskFull: return "disk full";
        case SaveProblem::NotWritable: return "not writable";
        case SaveProblem::WriteFailed: return "write failed";
    }
    return "write failed";
}

}  // namespace vs
