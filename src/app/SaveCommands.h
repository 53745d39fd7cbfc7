#pragma once
// `voltstack save list | restore N | export FILE | import FILE`: the save's
// backups and its portable text form, from the command line, without playing.

#include <filesystem>

#include "app/Options.h"

namespace vs {

/// Runs the save command of `options` on the store in `dataDir`; the exit status.
int RunSaveCommand(const SaveCommand& command, const std::filesystem::path& dataDir);

}  // namespace vs
