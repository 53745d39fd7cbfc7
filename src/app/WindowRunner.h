#pragma once

#include <filesystem>

#include "app/Options.h"

namespace vs {

/// Opens the game window and plays until it is closed.
int RunWindow(const Options& options, const std::filesystem::path& dataDir);

}  // namespace vs
