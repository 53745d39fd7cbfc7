/*
 * Writes timing figures for each shown frame as differences from the clock readings kept since the
 * previous call. Without an open file, FrameShown returns before it reads a clock.
 */
#include "platform/window/FrameLog.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/log/Log.h"

namespace vs {
namespace {

double ClockMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

}  // namespace

FrameLog::FrameLog() {
    const char* path = std::getenv("VOLTSTACK_FRAME_LOG");
    if (!path || !*path) return;
    m_File = std::fopen(path, "w");
    if (!m_File) {
        log::Warning("WINDOW", "Cannot write the frame log {}: {}", path, std::strerror(errno));
        return;
    }
    // The first line measures from here, so it includes whatever ran between construction and the
    // first frame.
    m_LastCpuMs = ClockMs(CLOCK_PROCESS_CPUTIME_ID);
    m_LastWallMs = ClockMs(CLOCK_MONOTONIC);
}

FrameLog::~FrameLog() {
    if (m_File) std::fclose(m_File);
}

void FrameLog::FrameShown(const std::string& scene) {
    if (!m_File) return;
    const double cpu = ClockMs(CLOCK_PROCESS_CPUTIME_ID);
    // Differences use the monotonic clock, because the real-time one can be set during a run.
    const double wall = ClockMs(CLOCK_MONOTONIC);
    std::fprintf(m_File, "%.6f %.4f %.4f %s\n", ClockMs(CLOCK_REALTIME) / 1000.0, cpu - m_LastCpuMs,
                 wall - m_LastWallMs, scene.c_str());
    // Flushed every frame so that a run cut short still leaves its figures.
    std::fflush(m_File);
    m_LastCpuMs = cpu;
    m_LastWallMs = wall;
}

}  // namespace vs
