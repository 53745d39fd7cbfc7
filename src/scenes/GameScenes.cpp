/*
 * Gives the engine a builder for each of four scene names and merges the picture lists of the
 * first two screens shown. Options are captured by value, so no builder refers back to the
 * caller's object.
 */
#include "scenes/GameScenes.h"

#include <algorithm>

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
    // Set whatever the caller passed, so this route always builds the menus.
    main.withMenus = true;
    engine.RegisterScene(kMainSceneName, [main](Scene& scene) { BuildMainScene(scene, main); });
}

std::vector<std::string> FirstScreensPictures() {
    std::vector<std::string> pictures = MenuScreenPictures();
    for (std::string& picture : LoadingScreenPictures()) {
        // Drops sprites both screens use, such as the title art.
        if (std::find(pictures.begin(), pictures.end(), picture) == pictures.end()) pictures.push_back(std::move(picture));
    }
    return pictures;
}

}  // namespace vs
