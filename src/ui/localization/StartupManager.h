#pragma once
// The start-up scene's one job: wait until the text table is loaded, then open
// the menu screen.

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace vs {

class StartupManager : public Behaviour {
public:
    /// The scene opened once the texts are ready.
    static constexpr const char* kMenuScene = "MenuScreen";

    /// Starts the waiting routine.
    void Start() override;

private:
    /// Tests once a frame whether the table is ready; then loads the menu screen.
    Routine WaitForTexts();
};

}  // namespace vs
