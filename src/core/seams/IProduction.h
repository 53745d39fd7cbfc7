#pragma once
// What the hub asks of the stage's production chain beyond its units (which
// register in StageUnits). The stage's production context implements it
// (production/GameProductionContext); the default answers as a stage without
// a production chain: no prices are known.

#include <optional>

namespace vs {

/// What a new shaft costs: in cash, or in super cash.
struct NewShaftPrice {
    double cash = 0.0;
    int superCash = 0;
};

struct IProduction {
    virtual ~IProduction() = default;
    /// The prices of new shaft `number` (1 upward) of the current stage, or none.
    [[nodiscard]] virtual std::optional<NewShaftPrice> PriceOfNewShaft(int /*number*/) const { return std::nullopt; }
};

}  // namespace vs
