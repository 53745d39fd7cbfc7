#pragma once
// The scene the application opens with: the run's persistent services and the
// manager that moves on to the menu screen once the texts are loaded.

namespace vs {

class Scene;

/// The name under which the start-up scene is registered.
inline constexpr const char* kStartupSceneName = "Startup";
/// The root object that outlives every scene load: the text table and the trusted clock.
inline constexpr const char* kPersistentServicesName = "LocalizationManager";

/// Builds the start-up scene into `scene`: the persistent services object with
/// LocalizationManager (it moves itself out of the scene when it wakes; a copy
/// built by a later load of this scene destroys itself) and the StartupManager object.
void BuildStartupScene(Scene& scene);

}  // namespace vs
