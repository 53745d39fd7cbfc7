// How long the boost menu's "as many levels as I can pay" takes for the elevator
// at level 1 when the wallet covers every remaining level: 2499 table records,
// each recomputed. The menu runs it on every cash change while it is open, so it
// has to stay well below a frame (goal: under 200 microseconds per call).

#include <benchmark/benchmark.h>

#include "production/model/Elevator.h"
#include "production/model/ProductionContext.h"

namespace {

void BM_ElevatorMaxBoostLevelFromLevelOne(benchmark::State& state) {
    vs::DefaultProductionContext context;
    context.totalCash = 1e300;  // more than all 2500 levels cost together
    vs::ScopedProductionContext scope(context);

    vs::Elevator elevator;
    elevator.Init();
    int levels = 0;
    for (auto _ : state) {
        levels = elevator.MaxBoostLevel();
        benchmark::DoNotOptimize(levels);
    }
    if (levels != 2499) {
        state.SkipWithError("expected every remaining level to be affordable");
    }
    state.counters["levels"] = levels;
}
BENCHMARK(BM_ElevatorMaxBoostLevelFromLevelOne)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
