#pragma once
// The stage's link between production and the hub, both ways, while the stage
// exists. It answers the production models' questions from the live game
// manager (stage, wallet, cost-down rate, building height, boost rewards), and
// without a game manager like a fresh first stage. It answers the hub's
// production seam (the prices of new shafts).

#include "core/seams/IProduction.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneFields.h"
#include "production/model/ProductionContext.h"

namespace vs {

class GameProductionContext : public Behaviour, public IProductionContext, public IProduction {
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

    /// The level tables' prices of new shaft `number` of the current stage.
    [[nodiscard]] std::optional<NewShaftPrice> PriceOfNewShaft(int number) const override;

private:
    SeamToken m_ModelsInstall;
    SeamToken m_HubInstall;
};

}  // namespace vs
