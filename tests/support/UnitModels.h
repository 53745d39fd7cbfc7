#pragma once
// Unit models for tests that need one at a given level, outside any scene.

#include <memory>

#include "production/model/Shaft.h"

namespace vs::test {

/// Shaft 1 of stage 0 at `level`, with its figures from the level table.
[[nodiscard]] inline std::unique_ptr<Shaft> ShaftAt(int level) {
    auto shaft = std::make_unique<Shaft>(1);
    shaft->Init();
    shaft->level = level;
    return shaft;
}

}  // namespace vs::test
