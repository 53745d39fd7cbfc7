#pragma once
// Answers the production models' questions from the live game manager (stage,
// wallet, cost-down rate, building height, boost rewards). The stage carries
// one; it installs itself while it exists. Without a game manager it answers
// like a fresh first stage. It also fills the game's production hooks (the
// prices of new shafts, forgetting the stage's controllers on a reload).

#include "platform/engine/Component.h"
#include "platform/engine/SceneFields.h"
#include "production/model/ProductionContext.h"

namespace vs {

class GameProductionContext : public Behaviour, public IProductionContext {
public:
    /// Nothing is set by the scene; a copy installs itself afresh.
    static constexpr auto SceneFields() { return FieldsOf<GameProductionContext>(); }

    void Awake() override;
    void OnDestroy() override;

    [[nodiscard]] std::string StageName() const override;
    [[nodiscard]] int StageId() const override;
    [[nodiscard]] double TotalCash() const override;
    [[nodiscard]] float CostDownRate() const override;
    [[nodiscard]] float TotalShaftHeight() const override;
    void RewardOnBoost(int superCash) override;
    [[nodiscard]] std::optional<std::string> LoadPackagedText(std::string_view name) const override;

private:
    bool m_Installed = false;
};

}  // namespace vs
