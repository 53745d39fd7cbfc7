// The frame loop's own cost: 2,000 active components, each with an update and a
// repeating scheduled call, stepped at 60 frames a second on a virtual clock.
// Goal: under 100 µs per frame on the development machine (about 50 ns a component).

#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/time/Clock.h"

namespace {

using namespace vs;

class Busy : public Behaviour {
public:
    void Start() override {
        // Spread the calls so that each frame has its share, as real work cycles do.
        InvokeRepeating("Work", 0.001f * static_cast<float>(m_Index % 1000), 1.0f, [this] { ++m_Work; });
    }
    void Update() override { m_Sum += Time::deltaTime(); }
    int m_Index = 0;

private:
    float m_Sum = 0.0f;
    int m_Work = 0;
};

void BM_FrameWith2000Components(benchmark::State& state) {
    VirtualClock clock(DateTime::FromCivil(2026, 1, 1));
    Clock::SetSource(&clock);
    {
        Engine engine;
        for (int i = 0; i < 2000; ++i) {
            auto& obj = engine.ActiveScene().CreateGameObject("Worker");
            obj.AddComponent<Busy>().m_Index = i;
        }
        constexpr double kFrame = 1.0 / 60.0;
        engine.Frame(kFrame);  // Start for everyone
        for (auto _ : state) {
            clock.Advance(kFrame);
            engine.Frame(kFrame);
        }
        state.counters["ns_per_component"] = benchmark::Counter(
            2000.0 * static_cast<double>(state.iterations()),
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.SetLabel("goal: under 100 us per frame");
    }
    Clock::SetSource(nullptr);
}
BENCHMARK(BM_FrameWith2000Components)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
