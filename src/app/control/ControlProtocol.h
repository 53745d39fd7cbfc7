#pragma once
// The control interface: one JSON request per line in, one JSON answer per line
// out, in request order. A request is an object with "cmd" and an optional "id"
// that the answer echoes; an answer carries "ok": true and the command's data,
// or "ok": false and an "error" text. A bad line gets an error answer and the
// game goes on.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vs::control {

using Json = nlohmann::ordered_json;

/// An empty object with room for `members` members. An object keeps its members in
/// a vector whose entries are copied, values and all, each time it grows (their keys
/// are const, so they cannot be moved): an answer filled member by member asks for
/// its room first, or every member already in it is copied again at each growth.
[[nodiscard]] Json ObjectWithRoom(std::size_t members);

/// What a command gives back: data for an ok answer, or an error text.
class Reply {
public:
    static Reply Ok(Json data = Json::object()) { return Reply(true, std::move(data), {}); }
    static Reply Error(std::string message) { return Reply(false, Json::object(), std::move(message)); }

    [[nodiscard]] bool ok() const { return m_Ok; }
    [[nodiscard]] const Json& data() const { return m_Data; }
    [[nodiscard]] const std::string& error() const { return m_Error; }
    /// The data, moved out for the answer that carries it.
    [[nodiscard]] Json TakeData() && { return std::move(m_Data); }

private:
    Reply(bool ok, Json data, std::string error)
        : m_Ok(ok), m_Data(std::move(data)), m_Error(std::move(error)) {}
    bool m_Ok;
    Json m_Data;
    std::string m_Error;
};

/// The arguments of one request, with typed readers that name what is wrong.
class Args {
public:
    explicit Args(const Json& request) : m_Request(request) {}

    [[nodiscard]] bool Has(std::string_view name) const { return m_Request.contains(name); }
    /// A number argument; an error text in `error` when missing or not a number.
    [[nodiscard]] std::optional<double> Number(std::string_view name, std::string& error) const;
    [[nodiscard]] std::optional<double> OptionalNumber(std::string_view name, double fallback,
                                                       std::string& error) const;
    [[nodiscard]] std::optional<int> Integer(std::string_view name, std::string& error) const;
    [[nodiscard]] std::optional<std::string> String(std::string_view name, std::string& error) const;
    /// The argument `name` as it came, or null with a "missing argument" text in `error`.
    [[nodiscard]] const Json* Find(std::string_view name, std::string& error) const;

private:
    const Json& m_Request;
};

using Handler = std::function<Reply(const Args&)>;

/// The table of commands. Each feature registers its own.
class CommandTable {
public:
    /// Adds (or replaces) a command; `summary` goes into the "help" answer.
    void Register(std::string name, std::string summary, Handler handler);
    [[nodiscard]] bool Has(const std::string& name) const { return m_Commands.contains(name); }

    /// Handles one input line and returns the answer line (without newline).
    [[nodiscard]] std::string HandleLine(std::string_view line) const;
    /// Handles one request already parsed (an in-process driver's) and returns the
    /// answer object that HandleLine would print.
    [[nodiscard]] Json Handle(const Json& request) const;
    /// The names and summaries of every command.
    [[nodiscard]] Json Describe() const;

private:
    struct Command {
        std::string summary;
        Handler handler;
    };
    std::map<std::string, Command> m_Commands;
};

}  // namespace vs::control
