/*
 * Start keeps the handle of the asynchronous scene load, and Update polls that handle to feed the
 * slider and the text.
 */
#include "core/game/LoadingScreen.h"

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace vs {

void LoadingScreen::Start() {
    Engine& engine = Engine::Current();
    if (!engine.HasScene(kMainSceneName)) {
        log::Error("LOADING", "no scene named {} to load", kMainSceneName);
        return;
    }
    m_Operation = engine.LoadSceneAsync(kMainSceneName);
}

void LoadingScreen::Update() {
    // The handle stays null when Start found no scene. Once the load is done, nothing more is
    // written.
    if (!m_Operation || m_Operation->isDone()) {
        return;
    }
    const float progress = m_Operation->progress();
    if (m_ProgressSlider) {
        m_ProgressSlider->SetValue(progress);
    }
    if (m_ProgressText) {
        // The cast truncates, so 0.999 shows as "99 %".
        m_ProgressText->text = fmt::format("{} %", static_cast<int>(progress * 100.0f));
    }
}

}  // namespace vs
