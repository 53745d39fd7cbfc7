#pragma once

#include <filesystem>

#include "app/Options.h"

namespace vs {

/// Runs the game with no window or sound on the virtual clock, as fast as it can.
int RunHeadless(const Options& options, const std::filesystem::path& dataDir);

}  // namespace vs
