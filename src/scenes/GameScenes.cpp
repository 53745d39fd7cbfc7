#include "scenes/GameScenes.h"

#include "platform/engine/Engine.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"
#include "scenes/MenuScreenScene.h"
#include "scenes/StartupScene.h"

namespace vs {

void RegisterGameScenes(Engine& engine, const SceneOptions& options) {
    engine.RegisterScene(kStartupSceneName, [](Scene& scene) { BuildStartupScene(scene); });
    engine.RegisterScene(kMenuScreenSceneName,
                         [headless = options.headless](Scene& scene) { BuildMenuScreenScene(scene, headless); });
    engine.RegisterScene(kLoadingSceneName, [](Scene& scene) { BuildLoadingScene(scene); });
    SceneOptions main = options;
    main.withMenus = true;
    engine.RegisterScene(kMainSceneName, [main](Scene& scene) { BuildMainScene(scene, main); });
}

}  // namespace vs
