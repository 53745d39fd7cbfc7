#pragma once
// The loading screen that carries every stage and language change: it loads
// "MainScene" in the background and shows the progress.

namespace vs {

class Scene;

inline constexpr const char* kLoadingSceneName = "Loading";

void BuildLoadingScene(Scene& scene);

}  // namespace vs
