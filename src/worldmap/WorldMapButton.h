#pragma once
// The tutorial's trigger on the game screen's map button: once the wallet can
// pay for the second stage, the game points the player at the map
// (GameManager::ShowGuideForNewMap), once per installation. After that step has
// been shown the component switches itself off.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class WorldMapButton : public Behaviour {
public:
    /// The cash that buys the second stage, read from the world map at set-up.
    double m_CashToUnlock = 0.0;

    /// Nothing is set by a scene; a copy (the tutorial's) starts as a fresh one.
    static constexpr auto SceneFields() { return FieldsOf<WorldMapButton>(); }

    /// Switches off once the step has been shown; otherwise watches the wallet.
    void Start() override;

private:
    /// Shows the step once the cash reaches the price.
    void OnCashChanged();

    Subscription m_CashWatch;
};

}  // namespace vs
