#pragma once
// Records as JSON documents. A record struct names its fields once, in
// declaration order:
//
//     struct ShaftSave {
//         int level = 1;
//         double stock = 0.0;
//         std::vector<std::int64_t> remain_times;
//         VS_JSON_FIELDS(ShaftSave, level, stock, remain_times)
//     };
//
//     std::string text = vs::json::WriteRecord(save);   // {"level":3,"stock":1.5,...}
//     std::optional<ShaftSave> back = vs::json::ReadRecord<ShaftSave>(text, "Country1_shaft_3");
//
// Writing emits the fields in that order. Reading ignores members it does not
// know, keeps the struct's default for a missing member (or one of the wrong
// type, with a warning), and turns a malformed document into an empty optional
// with a log line; nothing throws. A field whose JSON name must differ from the
// member's name is declared by hand:
//
//     static constexpr auto JsonFields() {
//         return std::tuple{vs::json::Field{"default", &Skin::isDefault}};
//     }
//
// Field values may be bool, integers, float, double, std::string, enums,
// std::optional, std::vector of any of these, and other records; a type of
// another kind can take part by specialising vs::json::Codec.

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace vs::json {

/// One field of a record: its JSON name and the member it maps to.
template <typename Record, typename Member>
struct Field {
    std::string_view name;
    Member Record::*member;
};
template <typename Record, typename Member>
Field(std::string_view, Member Record::*) -> Field<Record, Member>;

/// A type that lists its fields with VS_JSON_FIELDS or a JsonFields() of its own.
template <typename T>
concept Record = requires { T::JsonFields(); };

template <typename T>
struct Codec;

namespace detail {
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename Integer>
bool ReadInteger(const Json& in, Integer& value) {
    if (in.is_number_unsigned()) {
        const auto raw = in.get<std::uint64_t>();
        if (raw > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) {
            return false;
        }
        value = static_cast<Integer>(raw);
        return true;
    }
    if (in.is_number_integer()) {  // signed from here on
        const auto raw = in.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<Integer>) {
            if (raw < 0 || static_cast<std::uint64_t>(raw) > std::numeric_limits<Integer>::max()) {
                return false;
            }
        } else {
            if (raw < std::numeric_limits<Integer>::min() || raw > std::numeric_limits<Integer>::max()) {
                return false;
            }
        }
        value = static_cast<Integer>(raw);
        return true;
    }
    if (in.is_number_float()) {
        // 3.0 is accepted as 3; 3.5 or a number out of range is not an integer.
        const double raw = in.get<double>();
        if (std::trunc(raw) != raw || raw < static_cast<double>(std::numeric_limits<Integer>::min()) ||
            raw >= std::ldexp(1.0, std::numeric_limits<Integer>::digits)) {
            return false;
        }
        value = static_cast<Integer>(raw);
        return true;
    }
    return false;
}
}  // namespace detail

/// How one value type is written and read. Read leaves `value` unchanged and returns
/// false when `in` does not hold that type. Specialise it for a type of your own.
template <typename T>
struct Codec {
    static void Write(Json& out, const T& value) {
        if constexpr (Record<T>) {
            out = Json::object();
            std::apply([&](const auto&... field) { ((Codec<std::remove_cvref_t<decltype(value.*field.member)>>::Write(
                                                        out[std::string(field.name)], value.*field.member)),
                                                    ...); },
                       T::JsonFields());
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
                             std::is_same_v<T, double> || std::is_integral_v<T>) {
            out = value;
        } else if constexpr (std::is_same_v<T, float>) {
            out = FloatAsJsonNumber(value);
        } else if constexpr (std::is_enum_v<T>) {
            out = static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (detail::IsOptional<T>::value) {
            if (value) {
                Codec<typename T::value_type>::Write(out, *value);
            } else {
                out = nullptr;
            }
        } else if constexpr (detail::IsVector<T>::value) {
            out = Json::array();
            for (const auto& element : value) {
                Codec<std::remove_cvref_t<decltype(element)>>::Write(out.emplace_back(), element);
            }
        } else {
            static_assert(sizeof(T) == 0, "no JSON codec for this field type: specialise vs::json::Codec");
        }
    }

    static bool Read(const Json& in, T& value, std::string_view what) {
        if constexpr (Record<T>) {
            if (!in.is_object()) {
                return false;
            }
            std::apply([&](const auto&... field) { (ReadField(in, value, field, what), ...); },
                       T::JsonFields());
            return true;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!in.is_boolean()) {
                return false;
            }
            value = in.get<bool>();
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            return detail::ReadInteger(in, value);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!in.is_number()) {
                return false;
            }
            const double raw = in.get<double>();
            // A double beyond the field's range has no value of the field's type.
            if (std::abs(raw) > static_cast<double>(std::numeric_limits<T>::max())) {
                return false;
            }
            value = static_cast<T>(raw);
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!in.is_string()) {
                return false;
            }
            value = in.get<std::string>();
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            if (!detail::ReadInteger(in, raw)) {
                return false;
            }
            value = static_cast<T>(raw);
            return true;
        } else if constexpr (detail::IsOptional<T>::value) {
            if (in.is_null()) {
                value.reset();
                return true;
            }
            typename T::value_type inner{};
            if (!Codec<typename T::value_type>::Read(in, inner, what)) {
                return false;
            }
            value = std::move(inner);
            return true;
        } else if constexpr (detail::IsVector<T>::value) {
            if (!in.is_array()) {
                return false;
            }
            T elements;
            elements.reserve(in.size());
            for (const Json& item : in) {
                // An element of the wrong type keeps its default so that the
                // positions of the others stay as they were written.
                auto& element = elements.emplace_back();
                if (!Codec<typename T::value_type>::Read(item, element, what)) {
                    log::Warning("JSON", "{}: a list element has the wrong type; using its default", what);
                }
            }
            value = std::move(elements);
            return true;
        } else {
            static_assert(sizeof(T) == 0, "no JSON codec for this field type: specialise vs::json::Codec");
        }
    }

private:
    template <typename R, typename Member>
    static void ReadField(const Json& in, R& record, const Field<R, Member>& field, std::string_view what) {
        const auto found = in.find(field.name);
        // A missing member, or null (how a non-finite number was written), keeps the default.
        if (found == in.end() || (found->is_null() && !detail::IsOptional<Member>::value)) {
            return;
        }
        if (!Codec<Member>::Read(*found, record.*field.member, what)) {
            log::Warning("JSON", "{}: member \"{}\" has the wrong type; using its default", what,
                         field.name);
        }
    }
};

/// The record as a JSON object, fields in declaration order.
template <Record T>
[[nodiscard]] Json ToJson(const T& record) {
    Json out;
    Codec<T>::Write(out, record);
    return out;
}

/// The record's compact JSON text.
template <Record T>
[[nodiscard]] std::string WriteRecord(const T& record) {
    return Dump(ToJson(record));
}

/// Whether `a` and `b` hold the same value in every field that is written, so that
/// their texts are the same: numbers of floating point compare by their bits (0 and
/// -0 are written differently; a NaN equals the same NaN), everything else with ==.
/// Far cheaper than writing both, for a writer that skips an unchanged record.
template <typename T>
[[nodiscard]] bool SameWritten(const T& a, const T& b) {
    if constexpr (Record<T>) {
        return std::apply([&](const auto&... field) { return (SameWritten(a.*field.member, b.*field.member) && ...); },
                          T::JsonFields());
    } else if constexpr (detail::IsVector<T>::value) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!SameWritten(a[i], b[i])) return false;
        }
        return true;
    } else if constexpr (detail::IsOptional<T>::value) {
        return a.has_value() == b.has_value() && (!a || SameWritten(*a, *b));
    } else if constexpr (std::is_same_v<T, double>) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    } else if constexpr (std::is_same_v<T, float>) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    } else {
        return a == b;
    }
}

/// Fills `record` from the members of `json` that it knows; the others stay as they
/// are. False (and a warning naming `what`) when `json` is not an object.
template <Record T>
bool ReadInto(const Json& json, T& record, std::string_view what = "document") {
    if (!Codec<T>::Read(json, record, what)) {
        log::Warning("JSON", "{} is not a JSON object; treating it as no document", what);
        return false;
    }
    return true;
}

/// A default record with the members of `json` read in; empty when `json` is not an object.
template <Record T>
[[nodiscard]] std::optional<T> FromJson(const Json& json, std::string_view what = "document") {
    T record{};
    if (!ReadInto(json, record, what)) {
        return std::nullopt;
    }
    return record;
}

/// Reads a record from its text. Empty text means no record was saved (empty, no log
/// line); malformed text or a value that is not an object is empty with a warning.
template <Record T>
[[nodiscard]] std::optional<T> ReadRecord(std::string_view text, std::string_view what = "document") {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return std::nullopt;
    }
    const auto json = Parse(text, what);
    if (!json) {
        return std::nullopt;
    }
    return FromJson<T>(*json, what);
}

}  // namespace vs::json

// ---- VS_JSON_FIELDS(Type, a, b, c): the field list of a record, in order ----

#define VS_JSON_FIELDS(Type, ...)                                                   \
    static constexpr auto JsonFields() {                                            \
        return std::tuple{VS_JSON_FOR_EACH(VS_JSON_FIELD_ENTRY, Type, __VA_ARGS__)}; \
    }

#define VS_JSON_FIELD_ENTRY(Type, member) \
    ::vs::json::Field<Type, decltype(Type::member)> { #member, &Type::member }

// A preprocessor loop over up to 256 names: each expansion level rescans its
// argument, and the step re-emits itself only while names are left.
#define VS_JSON_PARENS ()
#define VS_JSON_EXPAND(...) VS_JSON_EXPAND4(VS_JSON_EXPAND4(VS_JSON_EXPAND4(VS_JSON_EXPAND4(__VA_ARGS__))))
#define VS_JSON_EXPAND4(...) VS_JSON_EXPAND3(VS_JSON_EXPAND3(VS_JSON_EXPAND3(VS_JSON_EXPAND3(__VA_ARGS__))))
#define VS_JSON_EXPAND3(...) VS_JSON_EXPAND2(VS_JSON_EXPAND2(VS_JSON_EXPAND2(VS_JSON_EXPAND2(__VA_ARGS__))))
#define VS_JSON_EXPAND2(...) VS_JSON_EXPAND1(VS_JSON_EXPAND1(VS_JSON_EXPAND1(VS_JSON_EXPAND1(__VA_ARGS__))))
#define VS_JSON_EXPAND1(...) __VA_ARGS__
#define VS_JSON_FOR_EACH(macro, type, ...) \
    __VA_OPT__(VS_JSON_EXPAND(VS_JSON_FOR_EACH_STEP(macro, type, __VA_ARGS__)))
#define VS_JSON_FOR_EACH_STEP(macro, type, first, ...) \
    macro(type, first) __VA_OPT__(, VS_JSON_FOR_EACH_AGAIN VS_JSON_PARENS(macro, type, __VA_ARGS__))
#define VS_JSON_FOR_EACH_AGAIN() VS_JSON_FOR_EACH_STEP
