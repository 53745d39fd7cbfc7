#pragma once
// A per-frame timing log for measuring the window loop from outside: when the
// environment variable VOLTSTACK_FRAME_LOG names a file, every shown frame adds
// one line to it. Off by default; a benchmark script switches it on.
//
// Line format (space separated):
//   <wall clock, seconds since the epoch> <process CPU ms since the previous line>
//   <wall ms since the previous line> <active scene name>
// The CPU figure covers every thread of the process over the whole frame,
// sleep included, so audio and worker threads count as well.

#include <cstdio>
#include <string>

namespace vs {

class FrameLog {
public:
    /// Opens the file VOLTSTACK_FRAME_LOG names, if any (a logged warning when it cannot).
    FrameLog();
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    [[nodiscard]] bool enabled() const { return m_File != nullptr; }
    /// Records a shown frame of `scene`; nothing when the log is off.
    void FrameShown(const std::string& scene);

private:
    std::FILE* m_File = nullptr;
    double m_LastCpuMs = 0.0;
    double m_LastWallMs = 0.0;
};

}  // namespace vs
