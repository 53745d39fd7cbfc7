#pragma once
// The game screen's map button as a tutorial trigger: the first time the cash
// would buy the second stage, the tutorial points the player at the map.

#include "platform/engine/Component.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class WorldMapButton : public Behaviour {
public:
    /// The balance at which the hint shows: the second stage's price.
    double m_CashToUnlock = 0.0;

    /// No builder-set fields.
    static constexpr auto SceneFields() { return FieldsOf<WorldMapButton>(); }

    /// Switches itself off once the hint was shown in an earlier game; otherwise
    /// follows cash changes.
    void Start() override;
    /// Shows the hint once the balance reaches the price, and stops following.
    void OnCashChanged();
    /// Stops following at once (a destroyed button gets no further calls).
    void OnDestroy() override { m_CashSubscription = {}; }

private:
    Subscription m_CashSubscription;
};

}  // namespace vs
