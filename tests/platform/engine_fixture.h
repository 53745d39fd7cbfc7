#pragma once
// A small world for engine tests: an engine on a virtual clock and a recorder
// of lifecycle calls.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/time/Clock.h"

namespace vs::test {

class EngineFixture {
public:
    EngineFixture() : clock(DateTime::FromCivil(2026, 12, 22, 12, 0, 0)) { Clock::SetSource(&clock); }
    ~EngineFixture() { Clock::SetSource(nullptr); }

    /// One frame of 1/60 s (or `dt`), with the virtual clock moved alongside.
    void Step(double dt = 1.0 / 60.0) {
        clock.Advance(dt);
        engine.Frame(dt);
    }
    void Run(double seconds, double fps = 60.0) {
        const auto frames = static_cast<int>(seconds * fps + 0.5);
        for (int i = 0; i < frames; ++i) Step(1.0 / fps);
    }
    Scene& scene() { return engine.ActiveScene(); }

    VirtualClock clock;
    Engine engine;
};

/// Writes "name:Hook" into a shared log for every lifecycle call.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::vector<std::string>* log = nullptr) : m_Log(log) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); ++updates; }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    int updates = 0;

private:
    void Note(const char* hook) {
        if (m_Log) m_Log->push_back(name() + ":" + hook);
    }
    std::vector<std::string>* m_Log;
};

}  // namespace vs::test
