/*
 * Builds the one slot table on first use.
 */
#include "core/game/GameHooks.h"

namespace vs {

GameHooks& GameHooks::Get() {
    static GameHooks hooks;
    return hooks;
}

void GameHooks::Reset() {
    // References from Get() stay valid.
    Get() = GameHooks{};
}

}  // namespace vs
