#pragma once
// The loading scene's screen: it loads the main scene in the background and
// shows the progress on a slider and as a percentage ("40 %").

#include <memory>

#include "core/game/SceneNames.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class AsyncOperation;
class Slider;
class Text;

class LoadingScreen : public Behaviour {
public:
    Ref<Slider> m_ProgressSlider;
    Ref<Text> m_ProgressText;

    /// A copy starts no load of its own until it starts.
    static constexpr auto SceneFields() {
        return FieldsOf<LoadingScreen>(field::Required("m_ProgressSlider", &LoadingScreen::m_ProgressSlider),
                                       field::Required("m_ProgressText", &LoadingScreen::m_ProgressText));
    }

    /// Starts loading the main scene.
    void Start() override;
    /// Shows the progress until the load is done.
    void Update() override;

private:
    std::shared_ptr<AsyncOperation> m_Operation;
};

}  // namespace vs
