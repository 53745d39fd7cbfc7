#pragma once
// The title screen: the game's name over the country backdrop and a play
// button that goes to "Loading". Headless runs pass straight through it.

#include <string>
#include <vector>

namespace vs {

class Scene;

inline constexpr const char* kMenuScreenSceneName = "MenuScreen";

/// Builds the title screen. With `autoPlay` (headless) it moves on to "Loading" at once.
void BuildMenuScreenScene(Scene& scene, bool autoPlay);

/// The sprites the title screen shows, the largest first.
[[nodiscard]] std::vector<std::string> MenuScreenPictures();

}  // namespace vs
