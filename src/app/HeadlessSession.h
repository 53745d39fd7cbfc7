#pragma once
// One headless process: a virtual clock that lives for the whole process and
// a game run (GameRun) that a restart replaces, as closing and reopening the
// game would.

#include <filesystem>
#include <memory>

#include "app/GameRun.h"
#include "app/Options.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/time/Clock.h"

namespace vs {

class HeadlessSession {
public:
    /// Game time a run plays after the main scene loads before it takes commands.
    static constexpr double kSettleSeconds = 0.1;

    HeadlessSession(const Options& options, std::filesystem::path dataDir);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    /// Starts a run from the store: the first scene, and frames until the main scene is up.
    void StartRun();
    /// Ends the run as a quit does (the game backs up) and closes the store.
    void EndRun();
    [[nodiscard]] bool running() const { return m_Run != nullptr; }

    /// Runs `seconds` of game time in frames of 1/fps s (only the clock moves while paused).
    void Advance(double seconds, double fps = 60.0);
    /// The application goes to the background (true) or comes back (false).
    void SetPaused(bool paused);
    [[nodiscard]] bool paused() const { return m_Paused; }

    [[nodiscard]] Engine& engine() const { return m_Run->engine(); }
    [[nodiscard]] VirtualClock& clock() { return m_Clock; }
    [[nodiscard]] const VirtualClock& clockView() const { return m_Clock; }
    [[nodiscard]] const Options& options() const { return m_Options; }

private:
    // Nothing draws in a headless process: animators leave sprite frames until asked.
    Animator::SpritesUndrawn m_SpritesUndrawn;
    Options m_Options;
    std::filesystem::path m_DataDir;
    VirtualClock m_Clock;
    std::unique_ptr<GameRun> m_Run;
    bool m_Paused = false;
};

}  // namespace vs
