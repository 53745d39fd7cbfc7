#pragma once
// The daytime protocol over TCP (port 13 unless the server names another) with
// POSIX sockets, on a worker thread: one request at a time, a connect deadline,
// a read deadline for the whole answer and a cap on its size, so neither a
// silent server nor an endless one can hold anything up. Destroying the client
// cancels a request in progress at once and joins the worker.

#include <atomic>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/services/TimeServerClient.h"

namespace vs {

/// The limits of one request.
struct DaytimeLimits {
    double connectSeconds = 1.0;       ///< to establish the connection
    double readSeconds = 1.0;          ///< from the connection to the server's close
    std::size_t maxAnswerBytes = 256;  ///< a daytime answer is one short line
};

class DaytimeClient final : public ITimeServerClient {
public:
    /// A client with the given limits.
    explicit DaytimeClient(DaytimeLimits limits = {});
    /// Cancels a request in progress and waits for its worker to end.
    ~DaytimeClient() override;
    DaytimeClient(const DaytimeClient&) = delete;
    DaytimeClient& operator=(const DaytimeClient&) = delete;

    /// True: on a desktop an absent network shows as a failed connection, which the
    /// trusted clock retries like any other.
    [[nodiscard]] bool NetworkReachable() const override { return true; }
    bool Begin(const std::string& server) override;
    [[nodiscard]] std::optional<TimeServerReply> TakeReply() override;

private:
    void Run(const std::string& server);
    void JoinWorker();

    DaytimeLimits m_Limits;
    int m_WakePipe[2] = {-1, -1};  // written on destruction, so the worker's waits end at once
    std::thread m_Worker;
    std::atomic<bool> m_Busy = false;  // a request was begun and its reply not yet taken
    std::mutex m_Mutex;
    std::optional<TimeServerReply> m_Reply;  // guarded by m_Mutex
};

}  // namespace vs
