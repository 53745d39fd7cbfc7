#pragma once
// The loading screen that carries every stage and language change: it loads
// "MainScene" in the background and shows the progress.

#include "core/game/SceneNames.h"

namespace vs {

class Scene;

void BuildLoadingScene(Scene& scene);

}  // namespace vs
