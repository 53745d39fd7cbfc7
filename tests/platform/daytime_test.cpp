// The daytime answer parser and the socket client, the client against a
// loopback server that each test starts and stops.

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/services/DaytimeAnswer.h"
#include "platform/services/DaytimeClient.h"
#include "support/LoopbackDaytimeServer.h"

namespace vs {
namespace {

using test::LoopbackDaytimeServer;
using Mode = LoopbackDaytimeServer::Mode;

// Checks the daytime parser and the socket client separately. The parser test edits one
// well-formed answer in place and compares each result with a date or a refusal. A typical client
// test starts a loopback server, calls Begin, polls TakeReply until the reply comes and then
// compares outcome and text. The client passes the text on unparsed, so even an answer the parser
// refuses counts as Answered. Begin is refused while a request is in progress.
const std::string kStated = LoopbackDaytimeServer::kStatedForm;

/// The stated form with `text` written over it at `index`.
std::string With(std::size_t index, std::string_view text) {
    std::string answer = kStated;
    // Overwrites as many characters as the text has, so the length and the other fields keep their
    // places. The cases write at 1 (day number), 7 (year), 10 (month), 13 (day), 16 (hour), 19
    // (minute), 22 (second) and 38 (marker).
    answer.replace(index, text.size(), text);
    return answer;
}

struct ParseCase {
    const char* name;
    std::string answer;
    // An empty value means that the parser must refuse the answer.
    std::optional<DateTime> expected;
};

// The marker fills places 38 to 46 and its blank is place 47, so 48 characters are enough and 47
// are one too few. The day number settles the century of the two-digit year: 51543 with 99 gives
// 1999, 51544 with 00 gives 2000. The NUL case states its length of 2, since a view made from the
// bare literal would end before the NUL.
TEST(DaytimeAnswer, ReadsTheStatedFormAndRefusesEverythingElse) {
    const ParseCase cases[] = {
        {"stated form", kStated, DateTime::FromCivil(2026, 12, 24, 20, 45, 8)},
        {"nothing after the blank after the marker", kStated.substr(0, 48),
         DateTime::FromCivil(2026, 12, 24, 20, 45, 8)},
        {"47 characters", kStated.substr(0, 47), std::nullopt},
        {"empty", "", std::nullopt},
        {"another marker", With(38, "UTC(USNO)"), std::nullopt},
        {"marker one place late", With(38, " UTC(NIST"), std::nullopt},
        {"day number before 2000: 19YY", With(1, "51543 99-12-31 23:59:59"),
         DateTime::FromCivil(1999, 12, 31, 23, 59, 59)},
        {"first day of 2000", With(1, "51544 00-01-01 00:00:00"), DateTime::FromCivil(2000, 1, 1, 0, 0, 0)},
        {"leap second reads as :59", With(16, "23:59:60"), DateTime::FromCivil(2026, 12, 24, 23, 59, 59)},
        {"29 February of a leap year", With(7, "28-02-29"), DateTime::FromCivil(2028, 2, 29, 20, 45, 8)},
        {"29 February of another year", With(7, "27-02-29"), std::nullopt},
        {"month 13", With(10, "13"), std::nullopt},
        {"day 0", With(13, "00"), std::nullopt},
        {"hour 24", With(16, "24"), std::nullopt},
        {"minute 60", With(19, "60"), std::nullopt},
        {"a sign in a field", With(19, "-1"), std::nullopt},
        {"a blank in the day number", With(1, "6 398"), std::nullopt},
        {"a NUL byte in the time", With(22, std::string_view("0\0", 2)), std::nullopt},
        {"bytes above 127", With(7, "\xff\xfe"), std::nullopt},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(ParseDaytimeAnswer(c.answer), c.expected) << c.name;
    }
}

/// Polls the client as the game loop would, until its reply comes (or 10 s of wall time).
std::optional<TimeServerReply> AwaitReply(ITimeServerClient& client) {
    for (int i = 0; i < 1000; ++i) {
        if (auto reply = client.TakeReply()) return reply;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // After 1000 tries the caller's ASSERT_TRUE fails the test, which would otherwise hang.
    return std::nullopt;
}

// Short read deadline so that the silent server's case ends soon.
constexpr DaytimeLimits kLimits{.connectSeconds = 1.0, .readSeconds = 0.3, .maxAnswerBytes = 256};

struct ServerCase {
    const char* name;
    Mode mode;
    std::string answer;
    TimeServerOutcome outcome;
    std::string text;  // what the client received
};

// Two cases end with empty text and differ only in outcome: Answered when the server's answer is
// empty, NoAnswer when the 0.3 s read deadline passes in silence. The endless case keeps what came
// before the cap, 256 characters, which is more than two of the 100-character lines.
TEST(DaytimeClient, EndsEveryKindOfServerWithTheRightOutcome) {
    const std::string longLine(100, 'x');
    const ServerCase cases[] = {
        {"stated form", Mode::Answer, kStated, TimeServerOutcome::Answered, kStated},
        {"too short", Mode::Answer, kStated.substr(0, 47), TimeServerOutcome::Answered, kStated.substr(0, 47)},
        {"another marker", Mode::Answer, With(38, "UTC(USNO)"), TimeServerOutcome::Answered, With(38, "UTC(USNO)")},
        {"nothing at all", Mode::Answer, "", TimeServerOutcome::Answered, ""},
        {"never answers", Mode::Never, "", TimeServerOutcome::NoAnswer, ""},
        {"without end: cut at the cap", Mode::WithoutEnd, longLine, TimeServerOutcome::TooLong, std::string(256, 'x')},
    };
    for (const ServerCase& c : cases) {
        // Each case gets a fresh pair. The client is declared last and so is destroyed before its
        // server.
        LoopbackDaytimeServer server(c.mode, c.answer);
        DaytimeClient client(kLimits);
        ASSERT_TRUE(client.Begin(server.Address())) << c.name;
        const auto reply = AwaitReply(client);
        ASSERT_TRUE(reply) << c.name;
        EXPECT_EQ(reply->outcome, c.outcome) << c.name << ": " << reply->error;
        EXPECT_EQ(reply->text, c.text) << c.name;
        EXPECT_EQ(reply->server, server.Address()) << c.name;
    }
}

TEST(DaytimeClient, AStoppedServerRefusesAndTheNextRequestReachesARunningOne) {
    DaytimeClient client(kLimits);
    std::string address;
    {
        LoopbackDaytimeServer stopped;
        // Kept outside the block because the server ends with it; after that nobody listens at
        // this address and the connection fails.
        address = stopped.Address();
    }
    ASSERT_TRUE(client.Begin(address));
    const auto refused = AwaitReply(client);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->outcome, TimeServerOutcome::ConnectFailed);
    EXPECT_FALSE(refused->error.empty());

    LoopbackDaytimeServer running;
    // The same client is used again, since a failed request must not block the next one.
    ASSERT_TRUE(client.Begin(running.Address()));
    const auto answered = AwaitReply(client);
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->outcome, TimeServerOutcome::Answered);
    EXPECT_EQ(running.Connections(), 1);
}

TEST(DaytimeClient, BeginReturnsAtOnceAndTheLoopPollsWhileTheServerIsSilent) {
    LoopbackDaytimeServer server(Mode::Never);
    // The 30 s read deadline is longer than the 2 s wait for the connection and the 10 s of
    // AwaitReply together, so the deadline cannot be what ends this request.
    DaytimeClient client(DaytimeLimits{.connectSeconds = 1.0, .readSeconds = 30.0, .maxAnswerBytes = 256});
    ASSERT_TRUE(client.Begin(server.Address()));
    // The server holds the connection without a word: the caller goes on, and polling
    // finds nothing, however often it asks.
    for (int i = 0; i < 200 && server.Connections() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(server.Connections(), 1);
    EXPECT_FALSE(client.TakeReply());
    EXPECT_FALSE(client.Begin(server.Address())) << "one request at a time";
    server.Release();
    const auto reply = AwaitReply(client);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->outcome, TimeServerOutcome::Answered);
    EXPECT_FALSE(client.TakeReply()) << "a reply is taken once";
}

TEST(DaytimeClient, DestroyingTheClientEndsARequestInProgress) {
    LoopbackDaytimeServer server(Mode::Never);
    {
        // With 600 s to read, a destructor that merely waited for the request would block for ten
        // minutes. The server lives outside the block and still holds the connection, so it is not
        // the server's end that frees the client.
        DaytimeClient client(DaytimeLimits{.connectSeconds = 1.0, .readSeconds = 600.0, .maxAnswerBytes = 256});
        ASSERT_TRUE(client.Begin(server.Address()));
        // Allows up to 2 s for the connection, so that the client is destroyed during the read and
        // not before it.
        for (int i = 0; i < 200 && server.Connections() == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }  // would wait out the read deadline (and the test's time limit) if the worker were not woken
    SUCCEED();
}

TEST(NoTimeServer, NeverReachesTheNetwork) {
    NoTimeServer client;
    EXPECT_FALSE(client.NetworkReachable());
    EXPECT_FALSE(client.Begin("127.0.0.1:13"));
    EXPECT_FALSE(client.TakeReply());
}

}  // namespace
}  // namespace vs
