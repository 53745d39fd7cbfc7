/*
 * Turns one line of text into one JSON answer by way of a table of named handlers. HandleLine
 * checks the line's bounds, parses it and prints what Handle returns; Handle finds the command,
 * calls it and merges its data into the answer. Handlers read their arguments through Args, whose
 * getters return nothing and fill the error text when a value is missing or of the wrong type.
 */
#include "app/control/ControlProtocol.h"

#include <cmath>

#include "app/control/LineBounds.h"

namespace vs::control {

Json ObjectWithRoom(std::size_t members) {
    Json object = Json::object();
    // Room only, not a limit: it saves reallocations while members are added. It needs an object
    // type with reserve, which a std::map does not have.
    object.get_ref<Json::object_t&>().reserve(members);
    return object;
}

const Json* Args::Find(std::string_view name, std::string& error) const {
    const auto it = m_Request.find(name);
    if (it == m_Request.end()) {
        error = "missing argument \"" + std::string(name) + "\"";
        return nullptr;
    }
    // Points into the request rather than at a copy. A member whose value is JSON null counts as
    // present.
    return &*it;
}

std::optional<double> Args::Number(std::string_view name, std::string& error) const {
    const Json* value = Find(name, error);
    if (!value) return std::nullopt;
    // is_number comes first because get<double> throws on other types. Whole numbers pass, so 5 is
    // read as 5.0.
    if (!value->is_number() || !std::isfinite(value->get<double>())) {
        error = "argument \"" + std::string(name) + "\" must be a number";
        return std::nullopt;
    }
    return value->get<double>();
}

std::optional<double> Args::OptionalNumber(std::string_view name, double fallback, std::string& error) const {
    // The fallback covers only an absent argument; one of the wrong type is still an error.
    if (!Has(name)) return fallback;
    return Number(name, error);
}

std::optional<int> Args::Integer(std::string_view name, std::string& error) const {
    const Json* value = Find(name, error);
    if (!value) return std::nullopt;
    // 5.0 is refused here, since JSON numbers with a fraction part are stored as floating point.
    if (!value->is_number_integer()) {
        error = "argument \"" + std::string(name) + "\" must be a whole number";
        return std::nullopt;
    }
    const auto number = value->get<long long>();
    // Compared in 64 bits before narrowing, so 2147483648 gives an error instead of becoming a
    // negative int.
    if (number < -2147483648LL || number > 2147483647LL) {
        error = "argument \"" + std::string(name) + "\" is out of range";
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<std::string> Args::String(std::string_view name, std::string& error) const {
    const Json* value = Find(name, error);
    if (!value) return std::nullopt;
    if (!value->is_string()) {
        error = "argument \"" + std::string(name) + "\" must be a string";
        return std::nullopt;
    }
    return value->get<std::string>();
}

void CommandTable::Register(std::string name, std::string summary, Handler handler) {
    // Registering a name a second time replaces the earlier command.
    m_Commands[std::move(name)] = Command{std::move(summary), std::move(handler)};
}

Json CommandTable::Describe() const {
    Json list = Json::array();
    for (const auto& [name, command] : m_Commands) {
        list.push_back({{"cmd", name}, {"summary", command.summary}});
    }
    return list;
}

std::string CommandTable::HandleLine(std::string_view line) const {
    // Runs before the parser sees the line. Failures here and in parsing carry no id, because none
    // has been read yet.
    if (const auto bounds = LineBoundsError(line)) {
        Json answer = Json::object();
        answer["ok"] = false;
        answer["error"] = *bounds;
        return answer.dump();
    }
    const Json request = Json::parse(line.begin(), line.end(), nullptr, /*allow_exceptions=*/false);
    if (request.is_discarded()) {
        Json answer = Json::object();
        answer["ok"] = false;
        answer["error"] = "the line is not JSON";
        return answer.dump();
    }
    // Amounts must read back as the same double: the serializer writes doubles
    // with enough digits to round-trip.
    return Handle(request).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json CommandTable::Handle(const Json& request) const {
    Json answer = Json::object();
    if (!request.is_object()) {
        answer["ok"] = false;
        answer["error"] = "a request must be a JSON object";
        return answer;
    }
    // Copied first, so that later errors such as an unknown command can still be matched to their
    // request.
    if (auto id = request.find("id"); id != request.end()) answer["id"] = *id;
    const auto cmd = request.find("cmd");
    if (cmd == request.end() || !cmd->is_string()) {
        answer["ok"] = false;
        answer["error"] = "missing \"cmd\" (a string)";
        return answer;
    }
    const auto found = m_Commands.find(cmd->get<std::string>());
    if (found == m_Commands.end()) {
        answer["ok"] = false;
        answer["error"] = "unknown command \"" + cmd->get<std::string>() + "\"";
        return answer;
    }
    // Exceptions are not caught here, so handlers report failure through Reply::Error.
    Reply reply = found->second.handler(Args(request));
    answer["ok"] = reply.ok();
    if (!reply.ok()) {
        answer["error"] = reply.error();
        return answer;
    }
    // The data's members are moved into the answer, which has room for them all:
    // a `state` answer is large, and copying it cost about as much as printing it.
    Json data = std::move(reply).TakeData();
    // With id 7 and data {built, shafts}, room is made for 2 + 2 = 4 members. A data member named
    // ok or id would overwrite the one already set.
    if (data.is_object()) {
        auto& members = data.get_ref<Json::object_t&>();
        answer.get_ref<Json::object_t&>().reserve(answer.size() + members.size());
        for (auto& [key, value] : members) answer[key] = std::move(value);
    } else {
        // items() names an array's elements "0", "1" and so on, and yields nothing for null, which
        // leaves just ok and any id.
        for (const auto& [key, value] : data.items()) answer[key] = value;
    }
    return answer;
}

}  // namespace vs::control
