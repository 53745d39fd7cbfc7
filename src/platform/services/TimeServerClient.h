#pragma once
// The client that asks a time server for the true time. A request runs off the
// game loop: Begin() starts it and returns at once, and the loop polls
// TakeReply() once a frame, so a slow or silent server never holds up a frame.
// Every way a request can end is an outcome of its reply, never an exception.

#include <optional>
#include <string>
#include <string_view>

namespace vs {

/// How one request to a time server ended.
enum class TimeServerOutcome {
    Answered,         ///< the server sent its answer and closed the connection
    HostNotFound,     ///< the host name could not be resolved
    ConnectFailed,    ///< the connection was refused or the network is unreachable
    ConnectTimedOut,  ///< no connection within the connect deadline
    NoAnswer,         ///< connected, but the server did not finish its answer within the read deadline
    TooLong,          ///< the server sent more than the size cap without closing
    ReadFailed,       ///< the connection broke while reading
};

/// The text of an outcome for log lines ("no answer in time").
[[nodiscard]] std::string_view ToString(TimeServerOutcome outcome);

/// The end of one request.
struct TimeServerReply {
    std::string server;  ///< the server that was asked
    TimeServerOutcome outcome = TimeServerOutcome::Answered;
    std::string text;   ///< the bytes received (the whole answer when Answered)
    std::string error;  ///< the system's words for a failure; empty when answered
};

class ITimeServerClient {
public:
    virtual ~ITimeServerClient() = default;
    /// True when the device reports any network; requests wait while it is false.
    [[nodiscard]] virtual bool NetworkReachable() const = 0;
    /// Starts asking `server` ("host" or "host:port"; port 13 by default). Returns false,
    /// and starts nothing, while an earlier request has not been taken.
    virtual bool Begin(const std::string& server) = 0;
    /// The reply of the request begun last, once it has ended (taken once); else nothing.
    [[nodiscard]] virtual std::optional<TimeServerReply> TakeReply() = 0;
};

/// The client of a run without a time server (--no-time-server, headless runs by
/// default): the network never reads as reachable, so requests stay queued.
class NoTimeServer final : public ITimeServerClient {
public:
    [[nodiscard]] bool NetworkReachable() const override { return false; }
    bool Begin(const std::string&) override { return false; }
    [[nodiscard]] std::optional<TimeServerReply> TakeReply() override { return std::nullopt; }
};

}  // namespace vs
