#pragma once
// The main scene: the stage being played (the building with its shafts, the
// elevator and the warehouse), the game manager, the HUD and the menus.

#include "core/game/SceneNames.h"

namespace vs {

class Scene;
struct SceneOptions;

void BuildMainScene(Scene& scene, const SceneOptions& options);

}  // namespace vs
