/*
 * Runs one daytime request at a time on a worker thread and hands the result back through a slot
 * that the caller polls. Begin claims m_Busy and starts Run, which resolves the server, tries its
 * addresses in turn, reads until the server closes and stores one reply in m_Reply under m_Mutex.
 * TakeReply moves that reply out, joins the worker and clears m_Busy, so Begin refuses a new
 * request until the last reply has been taken. The connect and read waits go through WaitFor,
 * which also watches the wake pipe that the destructor writes to.
 */
#include "platform/services/DaytimeClient.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vs {

namespace {

using Steady = std::chrono::steady_clock;
constexpr int kDaytimePort = 13;

/// Closes a descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : m_Fd(fd) {}
    ~FileDescriptor() { Reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    // Closes the descriptor held so far before taking the new one, so the connect loop can reuse
    // one object without leaking the socket of a failed attempt. Copying is deleted because two
    // owners would close the same number twice.
    void Reset(int fd = -1) {
        if (m_Fd >= 0) ::close(m_Fd);
        m_Fd = fd;
    }
    [[nodiscard]] int get() const { return m_Fd; }

private:
    int m_Fd;
};

/// Splits "host:port" (or "[v6]:port"); a bare host gets the daytime port.
void SplitServer(const std::string& server, std::string& host, std::string& port) {
    host = server;
    port = std::to_string(kDaytimePort);
    // Brackets keep the colons of an IPv6 address apart from the one before the port:
    // "[a::b]:1300" gives host "a::b" and port "1300", and "[a::b]" keeps port 13. Without a
    // closing bracket the whole text stays the host.
    if (!server.empty() && server.front() == '[') {
        const auto close = server.find(']');
        if (close == std::string::npos) return;
        host = server.substr(1, close - 1);
        if (close + 1 < server.size() && server[close + 1] == ':') port = server.substr(close + 2);
        return;
    }
    const auto colon = server.rfind(':');
    // Only a single colon separates a port. "host:1300" splits into "host" and "1300", while a
    // bare "a::b" has several colons and stays whole with port 13.
    if (colon != std::string::npos && server.find(':') == colon) {
        host = server.substr(0, colon);
        port = server.substr(colon + 1);
    }
}

int MillisecondsUntil(Steady::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now()).count();
    // A passed deadline gives 0, never a negative number, because poll takes a negative timeout as
    // "wait forever". Fractions of a millisecond are cut off, so 0.4 ms left also gives 0.
    return left > 0 ? static_cast<int>(left) : 0;
}

enum class Wait { Ready, TimedOut, Cancelled, Failed };

/// Waits until `fd` has `events`, the deadline passes or the wake pipe is written.
Wait WaitFor(int fd, short events, int wakeFd, Steady::time_point deadline) {
    for (;;) {
        // The timeout is worked out anew on each pass, so a wait interrupted by a signal goes on
        // with the time that remains instead of starting over. If the pipe could not be made,
        // wakeFd is -1; poll skips negative descriptors and only the deadline ends the wait.
        pollfd fds[2] = {{fd, events, 0}, {wakeFd, POLLIN, 0}};
        const int ready = ::poll(fds, 2, MillisecondsUntil(deadline));
        if (ready < 0) {
            if (errno == EINTR) continue;
            return Wait::Failed;
        }
        // The wake pipe is looked at first, so cancelling wins even when the socket became ready
        // at the same moment.
        if (fds[1].revents != 0) return Wait::Cancelled;
        if (ready == 0) return Wait::TimedOut;
        // Ready also covers an error or hang-up on the socket, which poll reports unasked. The
        // caller learns which it was from SO_ERROR or recv.
        return Wait::Ready;
    }
}

}  // namespace

DaytimeClient::DaytimeClient(DaytimeLimits limits) : m_Limits(limits) {
    if (::pipe2(m_WakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_WakePipe[0] = m_WakePipe[1] = -1;
    }
}

DaytimeClient::~DaytimeClient() {
    // The order matters: wake the worker, join it, then close the pipe, since the worker polls the
    // read end until it finishes. The byte is never read back, so the pipe stays readable and
    // later waits of the same request end at once too.
    if (m_WakePipe[1] >= 0) {
        const char wake = 1;
        [[maybe_unused]] const auto written = ::write(m_WakePipe[1], &wake, 1);
    }
    JoinWorker();
    for (int& fd : m_WakePipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void DaytimeClient::JoinWorker() {
    if (m_Worker.joinable()) m_Worker.join();
}

bool DaytimeClient::Begin(const std::string& server) {
    // The exchange tests and claims in one step, so of two simultaneous callers only one goes on
    // to touch m_Worker.
    if (m_Busy.exchange(true)) return false;
    JoinWorker();  // the previous worker has ended: its reply was taken
    // The lambda keeps its own copy of the server name, because the worker outlives this call.
    // Assigning to a std::thread that is still joinable would end the program, hence the join
    // before it.
    m_Worker = std::thread([this, server] { Run(server); });
    return true;
}

// Returns nothing while a request is still running or none was begun. The lock covers only the
// swap, which also empties m_Reply for the next request.
std::optional<TimeServerReply> DaytimeClient::TakeReply() {
    std::optional<TimeServerReply> reply;
    {
        std::lock_guard lock(m_Mutex);
        reply.swap(m_Reply);
    }
    if (reply) {
        // A stored reply means Run has nothing left to do but return, so this join is brief.
        // m_Busy is cleared after it, so that no new Begin can replace m_Worker while it is being
        // joined.
        JoinWorker();
        m_Busy = false;
    }
    return reply;
}

// The worker's body. Each way out calls finish exactly once; a path without it would leave m_Busy
// set and no reply to take, and Begin would refuse from then on.
void DaytimeClient::Run(const std::string& server) {
    TimeServerReply reply;
    reply.server = server;
    auto fail = [&reply](TimeServerOutcome outcome, std::string error) {
        reply.outcome = outcome;
        reply.error = std::move(error);
    };
    // Moves the reply away, so nothing may use it after this call.
    const auto finish = [this, &reply] {
        std::lock_guard lock(m_Mutex);
        m_Reply = std::move(reply);
    };

    std::string host;
    std::string port;
    SplitServer(server, host, port);

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int error = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found); error != 0) {
        fail(TimeServerOutcome::HostNotFound, ::gai_strerror(error));
        finish();
        return;
    }

    // Connect to the first address that takes the connection, all within one deadline.
    const auto connectDeadline = Steady::now() + std::chrono::duration_cast<Steady::duration>(
                                                     std::chrono::duration<double>(m_Limits.connectSeconds));
    FileDescriptor socket;
    bool connected = false;
    bool cancelled = false;
    // This stands if the address list yields no attempt. Each failed attempt overwrites it, so the
    // reply reports the last failure.
    fail(TimeServerOutcome::ConnectFailed, "no address");
    for (addrinfo* address = found; address && !connected && !cancelled; address = address->ai_next) {
        // Non-blocking, so that connect returns at once and the waiting is done in WaitFor, where
        // the deadline and the wake pipe can end it.
        socket.Reset(
            ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol));
        if (socket.get() < 0) {
            fail(TimeServerOutcome::ConnectFailed, std::strerror(errno));
            continue;
        }
        if (::connect(socket.get(), address->ai_addr, address->ai_addrlen) == 0) {
            connected = true;
            break;
        }
        // EINPROGRESS means the connection is being set up; another error rules out this address
        // and the next one is tried.
        if (errno != EINPROGRESS) {
            fail(TimeServerOutcome::ConnectFailed, std::strerror(errno));
            continue;
        }
        switch (WaitFor(socket.get(), POLLOUT, m_WakePipe[0], connectDeadline)) {
            case Wait::Ready: {
                // Becoming writable only says that the attempt has ended, not how. SO_ERROR holds
                // the result: 0 for a connection, otherwise the error, such as a refusal, after
                // which the loop moves on to the next address.
                int error = 0;
                socklen_t length = sizeof error;
                ::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &length);
                if (error == 0) {
                    connected = true;
                } else {
                    fail(TimeServerOutcome::ConnectFailed, std::strerror(error));
                }
                break;
            }
            case Wait::TimedOut: fail(TimeServerOutcome::ConnectTimedOut, "Fail to connect"); break;
            case Wait::Cancelled: cancelled = true; break;
            case Wait::Failed: fail(TimeServerOutcome::ConnectFailed, std::strerror(errno)); break;
        }
        if (reply.outcome == TimeServerOutcome::ConnectTimedOut) break;  // the deadline is spent
    }
    ::freeaddrinfo(found);
    if (cancelled) {
        fail(TimeServerOutcome::ConnectFailed, "cancelled");
        finish();
        return;
    }
    if (!connected) {
        finish();
        return;
    }

    // Read until the server closes, within the read deadline and the size cap.
    const auto readDeadline = Steady::now() + std::chrono::duration_cast<Steady::duration>(
                                                  std::chrono::duration<double>(m_Limits.readSeconds));
    char buffer[512];
    for (;;) {
        const Wait wait = WaitFor(socket.get(), POLLIN, m_WakePipe[0], readDeadline);
        if (wait == Wait::TimedOut) {
            // Text received so far stays in the reply, but without the server's close it does not
            // count as an answer.
            fail(TimeServerOutcome::NoAnswer, "no answer in time");
            break;
        }
        if (wait == Wait::Cancelled) {
            fail(TimeServerOutcome::ReadFailed, "cancelled");
            break;
        }
        if (wait == Wait::Failed) {
            fail(TimeServerOutcome::ReadFailed, std::strerror(errno));
            break;
        }
        // Asks for one byte more than the cap, to tell a full answer from one that is too long.
        // With a cap of 256 and 200 bytes held, room is 57: 56 more bytes still fit, the 57th
        // makes it TooLong. Room is at least 1 here, so a result of 0 can only mean that the
        // server closed.
        const std::size_t room = m_Limits.maxAnswerBytes + 1 - reply.text.size();
        const ssize_t got = ::recv(socket.get(), buffer, std::min(room, sizeof buffer), 0);
        if (got == 0) {
            // The server's close is the only successful end, even when no byte came. The error
            // text is cleared because it still holds the preset or the failure of an earlier
            // address.
            reply.outcome = TimeServerOutcome::Answered;
            reply.error.clear();
            break;
        }
        if (got < 0) {
            // Nothing to read after all: go back to waiting under the same deadline.
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            fail(TimeServerOutcome::ReadFailed, std::strerror(errno));
            break;
        }
        reply.text.append(buffer, static_cast<std::size_t>(got));
        if (reply.text.size() > m_Limits.maxAnswerBytes) {
            reply.text.resize(m_Limits.maxAnswerBytes);
            fail(TimeServerOutcome::TooLong, "more than " + std::to_string(m_Limits.maxAnswerBytes) + " bytes");
            break;
        }
    }
    finish();
}

}  // namespace vs
