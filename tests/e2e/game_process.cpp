/*
 * Drives the game as a child process over two pipes. The constructor forks and starts it, Send
 * writes one request line and blocks until one answer line is back, and Finish closes the child's
 * input and collects its exit code. The destructor kills a child that was never finished.
 */
#include "game_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vs::e2e {
namespace {
// An empty variable counts as unset. execv does not search PATH, so the fallback name is looked up
// in the working directory.
std::string Binary() {
    const char* bin = std::getenv("VOLTSTACK_BIN");
    return bin && *bin ? bin : "voltstack";
}
}  // namespace

GameProcess::GameProcess(const std::filesystem::path& dataDir, std::vector<std::string> extraArgs, GameLog log) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe failed");
    std::vector<std::string> args = {Binary(), "--headless", "--control", "--data-dir", dataDir.string()};
    if (log == GameLog::Quiet) args.push_back("--quiet");
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    m_Pid = fork();
    if (m_Pid == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        if (log == GameLog::ToFile) {
            // The same lines go to the log file, which the test reads.
            const int devNull = open("/dev/null", O_WRONLY);
            if (devNull >= 0) dup2(devNull, STDERR_FILENO);
        }
        // A copy of the write end left open in the child would keep it from ever seeing the end of
        // its own input.
        close(toChild[1]);
        close(fromChild[0]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // _exit skips the exit handlers and stream flushing inherited from the test process.
        _exit(127);
    }
    // With the child's ends closed here, read reports the end when the game dies instead of
    // waiting forever.
    close(toChild[0]);
    close(fromChild[1]);
    m_In = toChild[1];
    m_Out = fromChild[0];
    // A write to a game that has gone then returns an error instead of ending the test process.
    signal(SIGPIPE, SIG_IGN);
}

GameProcess::~GameProcess() {
    if (m_Pid > 0) {
        kill(m_Pid, SIGKILL);
        waitpid(m_Pid, nullptr, 0);
    }
    if (m_In >= 0) close(m_In);
    if (m_Out >= 0) close(m_Out);
}

Json GameProcess::Send(const std::string& line) {
    const std::string text = line + "\n";
    if (write(m_In, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        return {{"ok", false}, {"error", "no answer"}};
    }
    while (true) {
        const auto newline = m_Buffer.find('\n');
        if (newline != std::string::npos) {
            const std::string answer = m_Buffer.substr(0, newline);
            // Bytes after the newline stay for the next Send.
            m_Buffer.erase(0, newline + 1);
            Json parsed = Json::parse(answer, nullptr, false);
            if (parsed.is_discarded()) return {{"ok", false}, {"error", "not JSON: " + answer}};
            return parsed;
        }
        char chunk[4096];
        const ssize_t n = read(m_Out, chunk, sizeof chunk);
        if (n <= 0) return {{"ok", false}, {"error", "no answer"}};
        m_Buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

int GameProcess::Finish() {
    if (m_In >= 0) {
        close(m_In);
        m_In = -1;
    }
    int status = 0;
    waitpid(m_Pid, &status, 0);
    // Keeps the destructor from killing a process id that may have been reused.
    m_Pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadLog(const std::filesystem::path& dataDir) {
    std::ifstream file(dataDir / "voltstack.log");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "voltstack-e2e-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the string holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_Path = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_Path, ec);
}

Json Cmd(GameProcess& game, const Json& request) {
    Json answer = game.Send(request);
    // EXPECT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(answer.value("ok", false)) << request.dump() << " -> " << answer.dump();
    return answer;
}

Json State(GameProcess& game) { return Cmd(game, {{"cmd", "state"}}); }

}  // namespace vs::e2e
