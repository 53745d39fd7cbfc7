#pragma once
// The title screen: the game's name over the country backdrop and a play
// button that goes to "Loading". Headless runs pass straight through it.

namespace vs {

class Scene;

inline constexpr const char* kMenuScreenSceneName = "MenuScreen";

/// Builds the title screen. With `autoPlay` (headless) it moves on to "Loading" at once.
void BuildMenuScreenScene(Scene& scene, bool autoPlay);

}  // namespace vs
