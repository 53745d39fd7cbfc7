/*
 * Holds the start-up scene in a coroutine until the localization manager both exists and reports
 * ready, then hands over to the menu scene.
 */
#include "ui/localization/StartupManager.h"

#include "platform/engine/Engine.h"
#include "ui/localization/LocalizationManager.h"

namespace vs {
namespace {

bool TextsReady() {
    LocalizationManager* manager = LocalizationManager::instance.Get();
    return manager != nullptr && manager->GetIsReady();
}

}  // namespace

void StartupManager::Start() { StartRoutine(WaitForTexts()); }

Routine StartupManager::WaitForTexts() {
    // Tested before waiting, so texts that are already loaded add no frame here.
    while (!TextsReady()) {
        co_await NextFrame{};
    }
    Engine::Current().LoadScene(kMenuScene);
}

}  // namespace vs
