#include "app/HeadlessSession.h"

#include <algorithm>

#include "platform/engine/QuitSignals.h"
#include "platform/log/Log.h"

namespace vs {
namespace {
DateTime StartTime(const Options& options) {
    if (!options.startTime.empty()) {
        if (auto parsed = DateTime::Parse(options.startTime)) return *parsed;
    }
    return SystemClock().LocalNow();
}
}  // namespace

HeadlessSession::HeadlessSession(const Options& options, std::filesystem::path dataDir)
    : m_Options(options), m_DataDir(std::move(dataDir)), m_Clock(StartTime(options)) {
    Clock::SetSource(&m_Clock);
}

HeadlessSession::~HeadlessSession() {
    EndRun();
    Clock::SetSource(nullptr);
}

void HeadlessSession::StartRun() {
    if (m_Run) return;
    m_Paused = false;
    m_Run = std::make_unique<GameRun>(m_Options, m_DataDir, /*windowed=*/false);
    m_Run->Start();
    // Let the start-up scenes run through to the main scene before the first command.
    for (int i = 0; i < 600 && !m_Run->InMainScene(); ++i) Advance(1.0 / 60.0);
    // A few frames more, so that every object of the main scene has started.
    Advance(kSettleSeconds);
}

void HeadlessSession::EndRun() {
    if (!m_Run) return;
    m_Run->Quit();
    m_Run.reset();
}

void HeadlessSession::Advance(double seconds, double fps) {
    if (!m_Run) return;
    Engine& engine = m_Run->engine();
    const double step = 1.0 / std::max(1.0, fps);
    double left = seconds;
    // A quit signal ends a long advance early; the run then quits as usual.
    while (left > 1e-9 && !engine.hasQuit() && !QuitSignals::Requested()) {
        const double dt = std::min(step, left);
        left -= dt;
        m_Clock.Advance(dt);
        if (!m_Paused) engine.Frame(dt);  // in the background no frames run
    }
}

void HeadlessSession::SetPaused(bool paused) {
    if (!m_Run || paused == m_Paused) return;
    m_Paused = paused;
    m_Run->engine().SetApplicationPaused(paused);
}

}  // namespace vs
