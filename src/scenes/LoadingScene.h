#pragma once
// The loading screen that carries every stage and language change: it loads
// "MainScene" in the background and shows the progress.

#include <string>
#include <vector>

#include "core/game/SceneNames.h"

namespace vs {

class Scene;

/// Builds the loading screen: the title art, the progress bar and its texts.
void BuildLoadingScene(Scene& scene);

/// The sprites the loading screen shows, the largest first.
[[nodiscard]] std::vector<std::string> LoadingScreenPictures();

}  // namespace vs
