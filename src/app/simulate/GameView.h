#pragma once
// What a simulated player sees of the running game at one moment: money, the
// units of the current stage with their speeds and prices, what can be built,
// and the skills and stages the control interface reports. Strategies decide
// from this view only; they act through the control interface's commands.

#include <string>
#include <vector>

#include "app/control/ControlProtocol.h"

namespace vs::sim {

/// Which part of the production chain limits the stage's output.
enum class Bottleneck { Shafts, Elevator, Warehouse };

/// The name used in files and reports: "shafts", "elevator", "warehouse".
[[nodiscard]] const char* BottleneckName(Bottleneck bottleneck);

/// One upgradeable unit: a shaft (index 1 upward), the elevator or the warehouse.
struct UnitView {
    std::string unit;          ///< "shaft", "elevator" or "warehouse"
    int index = 0;             ///< the shaft's number; 0 for the elevator and warehouse
    int level = 0;
    int maxLevel = 0;
    double speed = 0.0;        ///< output per second at the current level
    double nextSpeed = 0.0;    ///< output per second one level up (speed at the last level)
    double price = 0.0;        ///< cash for one more level (0 at the last level)
    bool automatic = false;    ///< works without taps
    [[nodiscard]] bool AtMax() const { return level >= maxLevel; }
};

/// A skill of the current land as the control interface reports it.
struct SkillView {
    std::string id;
    std::string kind;
    int level = 0;
    double price = 0.0;        ///< cash for its next level; negative when it cannot be bought
    bool canBuy = false;       ///< the laboratory would sell its next level now
    double running = 0.0;      ///< seconds the skill still runs
    double frozen = 0.0;       ///< seconds before it can be started again
    /// Learned, not running and not cooling down: it can be started.
    [[nodiscard]] bool Ready() const { return level > 0 && running <= 0.0 && frozen <= 0.0; }
};

/// A stage of the world map as the control interface reports it.
struct StageView {
    std::string name;
    std::string land;
    std::string state;         ///< "hidden", "locked", "open", "current"
    double price = 0.0;
};

/// The whole view at one moment.
struct GameView {
    double gameSeconds = 0.0;  ///< game time of this run
    double awaySeconds = 0.0;  ///< device time spent away (sleeps) so far in this simulation
    std::string stage;
    double cash = 0.0;
    int supercash = 0;
    bool guided = false;
    bool autowork = false;
    bool offerOpen = false;    ///< the collect menu offers idle cash
    double offerCash = 0.0;
    double idleRate = 0.0;
    std::vector<UnitView> shafts;
    UnitView elevator;
    UnitView warehouse;
    bool canBuildShaft = false;  ///< a new-shaft sign is up
    double newShaftPrice = 0.0;
    double newShaftSpeed = 0.0;  ///< output per second of the next shaft at level 1
    int nextShaft = 0;           ///< number of the shaft a build adds
    int maxShafts = 0;
    std::vector<SkillView> skills;
    std::vector<StageView> stages;

    /// Seconds of device time since the simulation began: game time plus time away.
    [[nodiscard]] double Clock() const { return gameSeconds + awaySeconds; }
    [[nodiscard]] double ShaftsSpeed() const;
    [[nodiscard]] Bottleneck Limit() const;
    /// Output per second of the chain: the smallest of the three speeds.
    [[nodiscard]] double ChainSpeed() const;
    [[nodiscard]] int TotalLevels() const;
};

/// Reads the view of the running game; `state` is the answer of the control
/// interface's `state` command (its skills and map entries, when present, fill
/// `skills` and `stages`).
[[nodiscard]] GameView ReadGameView(const control::Json& state, double awaySeconds);

}  // namespace vs::sim
