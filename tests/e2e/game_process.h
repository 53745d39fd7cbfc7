#pragma once
// Runs the real voltstack executable headless with the control interface and
// talks to it one JSON line at a time.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vs::e2e {

using Json = nlohmann::ordered_json;

/// Where the game's log goes.
enum class GameLog {
    Quiet,   ///< --quiet: no log at all
    ToFile,  ///< only the data folder's voltstack.log (standard error is dropped); see ReadLog
};

class GameProcess {
public:
    /// Starts `voltstack --headless --control --data-dir <dataDir>` plus `extraArgs`,
    /// with `--quiet` unless `log` keeps the log file.
    GameProcess(const std::filesystem::path& dataDir, std::vector<std::string> extraArgs = {},
                GameLog log = GameLog::Quiet);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// Sends one line and returns the parsed answer (an object with "ok": false and
    /// "error": "no answer" if the process did not answer).
    Json Send(const std::string& line);
    Json Send(const Json& request) { return Send(request.dump()); }
    /// Closes standard input and waits; returns the exit code.
    int Finish();
    /// The game's process id (to send it a signal).
    [[nodiscard]] int pid() const { return m_Pid; }

private:
    int m_Pid = -1;
    int m_In = -1;   // our end of the child's stdin
    int m_Out = -1;  // our end of the child's stdout
    std::string m_Buffer;
};

/// The start of a scripted run: a fixed seed and device clock, and no tutorial overlay.
/// These scenarios play fresh stages by their own taps and presses (guide_test.cpp
/// follows the overlay's steps instead); the guided mode still holds its rules.
inline const std::vector<std::string> kScriptedStart = {"--seed", "7", "--start-time", "12/22/2026 10:00:00",
                                                        "--no-guide"};

/// Sends `request` and expects an ok answer (a test failure naming the request otherwise);
/// returns the answer either way.
Json Cmd(GameProcess& game, const Json& request);
/// The game's `state` answer, expected ok.
Json State(GameProcess& game);

/// The log a run with GameLog::ToFile left in `dataDir` (empty when there is none).
[[nodiscard]] std::string ReadLog(const std::filesystem::path& dataDir);

/// A fresh, empty data folder under the system temp folder, removed on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    [[nodiscard]] const std::filesystem::path& path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace vs::e2e
