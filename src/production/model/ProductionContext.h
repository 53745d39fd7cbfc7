#pragma once
// What the production models need from the rest of the game: the current stage,
// the wallet's balance, the cost-down skill's rate, the height of the building and
// a way to credit the super cash that a boost earns. The stage's production
// context (GameProductionContext) implements it from the game manager and
// installs itself; until then (and in tests) a plain default answers.

#include <optional>
#include <string>
#include <string_view>

#include "core/stage/StageNumbering.h"
#include "platform/engine/Seam.h"

namespace vs {

struct IProductionContext {
    virtual ~IProductionContext() = default;

    /// Name of the stage being played ("Country1" ... "Future5"); prefix of the unit keys.
    [[nodiscard]] virtual std::string StageName() const = 0;
    /// World-map slot of the current stage, 0 to 14.
    [[nodiscard]] virtual int StageId() const = 0;
    /// The wallet's cash balance.
    [[nodiscard]] virtual double TotalCash() const = 0;
    /// Factor on every boost price; 1 unless a cost-cutting skill runs.
    [[nodiscard]] virtual float CostDownRate() const = 0;
    /// Height of one shaft times (built shafts + 1).
    [[nodiscard]] virtual float TotalShaftHeight() const = 0;
    /// Credits the super cash that a boost earned.
    virtual void RewardOnBoost(int superCash) = 0;
    /// Text of the packaged asset `name`, or none when there is no such asset.
    [[nodiscard]] virtual std::optional<std::string> LoadPackagedText(std::string_view name) const = 0;

    /// The current stage's shaft limit (15, 20 or 25).
    [[nodiscard]] int MaxShaftNumber() const {
        return StageNumbering::GetMaxShaftNumberForStage(StageId());
    }
    /// Global id of shaft `shaftId` of the current stage.
    [[nodiscard]] int GetGlobalShaftID(int shaftId = 1) const {
        return StageNumbering::GetGlobalShaftID(StageId(), shaftId);
    }
};

/// A context with plain settable values: the first country stage, no cash,
/// no skill, no packaged assets. Rewards are added to `superCash`.
struct DefaultProductionContext : IProductionContext {
    std::string stageName = "Country1";
    int stageId = 0;
    double totalCash = 0.0;
    float costDownRate = 1.0f;
    float totalShaftHeight = 0.0f;
    int superCash = 0;

    [[nodiscard]] std::string StageName() const override { return stageName; }
    [[nodiscard]] int StageId() const override { return stageId; }
    [[nodiscard]] double TotalCash() const override { return totalCash; }
    [[nodiscard]] float CostDownRate() const override { return costDownRate; }
    [[nodiscard]] float TotalShaftHeight() const override { return totalShaftHeight; }
    void RewardOnBoost(int amount) override { superCash += amount; }
    [[nodiscard]] std::optional<std::string> LoadPackagedText(std::string_view) const override {
        return std::nullopt;
    }
};

/// The newest installed context, or a process-wide default one when none is installed.
[[nodiscard]] IProductionContext& CurrentProductionContext();

/// Installs `context` (not owned) until the returned token ends; the context must
/// outlive the token.
[[nodiscard]] SeamToken InstallProductionContext(IProductionContext& context);

/// Installs a context for the lifetime of the scope.
class ScopedProductionContext {
public:
    explicit ScopedProductionContext(IProductionContext& context) : m_Install(InstallProductionContext(context)) {}
    ScopedProductionContext(const ScopedProductionContext&) = delete;
    ScopedProductionContext& operator=(const ScopedProductionContext&) = delete;

private:
    SeamToken m_Install;
};

}  // namespace vs
