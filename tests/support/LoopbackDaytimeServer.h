#pragma once
// A daytime server for the tests, on the loopback address only (never reachable
// from outside), on a port the system picks. A test starts it, chooses how it
// answers, and stops it (or lets it end with its scope). It serves one
// connection at a time on a thread of its own.

#include <atomic>
#include <cerrno>
#include <mutex>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vs::test {

class LoopbackDaytimeServer {
public:
    /// How the server treats a connection.
    enum class Mode {
        Answer,      ///< sends the answer text, then closes
        Never,       ///< accepts and stays silent until Release() or Stop()
        WithoutEnd,  ///< sends the answer text over and over and never closes
    };

    /// An answer in the stated form for 12/24/2026 20:45:08 UTC.
    static constexpr const char* kStatedForm = "\n61398 26-12-24 20:45:08 00 0 0 757.4 UTC(NIST) * \n";

    explicit LoopbackDaytimeServer(Mode mode = Mode::Answer, std::string answer = kStatedForm)
        : m_Mode(mode), m_Answer(std::move(answer)) {
        ::pipe2(m_Wake, O_CLOEXEC | O_NONBLOCK);
        // A connection that goes away between the poll and the accept must not block the accept.
        m_Listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(m_Listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_Listen, 8);
        socklen_t length = sizeof address;
        ::getsockname(m_Listen, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        m_Thread = std::thread([this] { Serve(); });
    }
    ~LoopbackDaytimeServer() { Stop(); }
    LoopbackDaytimeServer(const LoopbackDaytimeServer&) = delete;
    LoopbackDaytimeServer& operator=(const LoopbackDaytimeServer&) = delete;

    /// "127.0.0.1:port", the server setting that reaches it.
    [[nodiscard]] std::string Address() const { return "127.0.0.1:" + std::to_string(m_Port); }
    /// Connections accepted so far.
    [[nodiscard]] int Connections() const { return m_Connections; }
    /// Lets a silent connection (Mode::Never) go: the server closes it.
    void Release() {
        m_Released = true;
        Wake();
    }
    /// Closes the server; later connections are refused. Safe to call twice.
    void Stop() {
        if (!m_Thread.joinable()) return;
        m_Stopping = true;
        Wake();
        m_Thread.join();
        ::close(m_Listen);
        ::close(m_Wake[0]);
        ::close(m_Wake[1]);
    }

private:
    void Wake() {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(m_Wake[1], &byte, 1);
    }
    void Drain() {
        char bytes[16];
        while (::read(m_Wake[0], bytes, sizeof bytes) > 0) {
        }
    }
    /// Waits for `events` on `fd` or a wake; false once the server stops. The stop flag
    /// is also read every 50 ms, so that no lost wake can keep Stop() waiting on the thread.
    bool WaitFor(int fd, short events) {
        for (;;) {
            if (m_Stopping) return false;
            pollfd fds[2] = {{fd, events, 0}, {m_Wake[0], POLLIN, 0}};
            if (::poll(fds, 2, 50) < 0 && errno != EINTR) return false;
            if (fds[1].revents) {
                Drain();
                if (m_Stopping) return false;
            }
            if (fds[0].revents) return true;
            if (m_Released && m_Mode == Mode::Never) return true;
        }
    }
    void Serve() {
        while (WaitFor(m_Listen, POLLIN)) {
            const int client = ::accept4(m_Listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            ++m_Connections;
            switch (m_Mode) {
                case Mode::Answer: ::send(client, m_Answer.data(), m_Answer.size(), MSG_NOSIGNAL); break;
                case Mode::Never:
                    // Until released, the stopped server or the client closing.
                    while (WaitFor(client, POLLIN) && !m_Released) {
                        char byte;
                        if (::recv(client, &byte, 1, 0) <= 0) break;
                    }
                    m_Released = false;
                    break;
                case Mode::WithoutEnd:
                    while (WaitFor(client, POLLOUT)) {
                        if (::send(client, m_Answer.data(), m_Answer.size(), MSG_NOSIGNAL) < 0) break;
                    }
                    break;
            }
            ::close(client);
        }
    }

    Mode m_Mode;
    std::string m_Answer;
    int m_Wake[2] = {-1, -1};
    int m_Listen = -1;
    int m_Port = 0;
    std::atomic<int> m_Connections = 0;
    std::atomic<bool> m_Released = false;
    std::atomic<bool> m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace vs::test
