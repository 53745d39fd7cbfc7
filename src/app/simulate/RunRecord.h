#pragma once
// What one simulated run recorded: a row of figures every game minute, every
// action that spent or brought money, and the figures measured at its end.

#include <string>
#include <vector>

#include "app/simulate/GameView.h"

namespace vs::sim {

/// The figures of one sample (one every game minute, and around each time away).
struct SeriesRow {
    double clock = 0.0;       ///< seconds of device time since the start
    double game = 0.0;        ///< seconds of game time
    std::string stage;
    double cash = 0.0;
    double income = 0.0;      ///< cash delivered per second since the previous sample
    double shaftsSpeed = 0.0;
    double elevatorSpeed = 0.0;
    double warehouseSpeed = 0.0;
    Bottleneck limit = Bottleneck::Shafts;
    int levels = 0;
    int shafts = 0;
    int supercash = 0;
    bool autowork = false;
};

/// One action that spent money, collected it, or took the player away.
struct EventRow {
    double clock = 0.0;
    std::string stage;
    std::string kind;         ///< as KindName
    std::string target;       ///< as TargetOf
    std::string land;         ///< the land of the stage a stage action names
    int levels = 0;           ///< levels a boost bought
    double price = 0.0;       ///< the game's price as shown before the action (0 when none)
    double paid = 0.0;        ///< what left the wallet (negative: what came in)
    double wait = 0.0;        ///< seconds since the previous purchase (purchases only)
    double cashBefore = 0.0;
    double cashAfter = 0.0;
    bool ok = true;
    std::string error;        ///< the control interface's refusal, when not ok
};

/// Idle cash against playing on, for one time away.
struct AwayGain {
    double hours = 0.0;
    double offline = 0.0;     ///< the collect menu's offer after that time away
    double online = 0.0;      ///< the last hour's delivered income over the same time
};

struct RunRecord {
    std::string strategy;
    double hours = 0.0;       ///< device hours asked for
    bool complete = true;     ///< false when the run was interrupted
    std::vector<SeriesRow> series;
    std::vector<EventRow> events;
    std::vector<AwayGain> away;
    double largestCash = 0.0;
};

}  // namespace vs::sim
