#pragma once
// A record's compact JSON text kept up to date field by field. Writing a record
// builds a JSON tree and prints it whole; a record written again and again with
// one or two fields changed (a unit's stock at every backup) needs only those
// fields printed again. The text is the one WriteRecord gives, byte for byte: a
// compact object is its fields' texts in order, each after its quoted name.
//
//     RecordText<Shaft> text;
//     if (text.Update(shaft)) store(text.text());   // only when something changed

#include <array>
#include <cassert>
#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "platform/json/JsonRecord.h"

namespace vs::json {

namespace detail {
template <typename Fields>
struct FieldValues;
template <typename R, typename... Members>
struct FieldValues<std::tuple<Field<R, Members>...>> {
    using type = std::tuple<Members...>;
};
}  // namespace detail

/// The text of one record of type T (a Record whose fields have distinct names). T may
/// be named before it is complete (as a pointer's target); Update needs it complete.
template <typename T>
class RecordText {
public:
    /// Brings the text up to `record`, printing again only the fields whose written
    /// value differs from the last Update (SameWritten); every field at the first.
    /// True when the text changed (always at the first call).
    bool Update(const T& record) {
        static_assert(Record<T>, "RecordText: T must list its fields (VS_JSON_FIELDS or JsonFields())");
        const bool first = !m_Values.has_value();
        if (first) m_Values.emplace(Copy(record));
        const bool changed = UpdateFields(record, first, std::make_index_sequence<kCount>{});
        if (changed) Join();
        assert(m_Text == WriteRecord(record) && "RecordText: the text must be the one WriteRecord gives");
        return changed;
    }

    /// The compact text as of the last Update (empty before the first).
    [[nodiscard]] const std::string& text() const { return m_Text; }

private:
    using Values = typename detail::FieldValues<decltype(T::JsonFields())>::type;
    static constexpr std::size_t kCount = std::tuple_size_v<Values>;

    static Values Copy(const T& record) {
        return std::apply([&](const auto&... field) { return Values{record.*field.member...}; }, T::JsonFields());
    }

    template <std::size_t... I>
    bool UpdateFields(const T& record, bool first, std::index_sequence<I...>) {
        const auto fields = T::JsonFields();
        bool changed = first;
        ((changed |= UpdateField<I>(record.*std::get<I>(fields).member, std::get<I>(fields).name, first)), ...);
        return changed;
    }

    template <std::size_t I, typename Member>
    bool UpdateField(const Member& value, std::string_view name, bool first) {
        Member& kept = std::get<I>(*m_Values);
        if (!first && SameWritten(kept, value)) return false;
        if (first) m_Names[I] = Dump(Json(std::string(name))) + ":";
        else kept = value;
        Json out;
        Codec<Member>::Write(out, value);
        m_Texts[I] = Dump(out);
        return true;
    }

    void Join() {
        std::size_t size = 2 + kCount;
        for (std::size_t i = 0; i < kCount; ++i) size += m_Names[i].size() + m_Texts[i].size();
        std::string text;
        text.reserve(size);
        text.push_back('{');
        for (std::size_t i = 0; i < kCount; ++i) {
            if (i > 0) text.push_back(',');
            text.append(m_Names[i]).append(m_Texts[i]);
        }
        text.push_back('}');
        m_Text = std::move(text);
    }

    std::optional<Values> m_Values;         ///< the written fields as of the last Update
    std::array<std::string, kCount> m_Names;  ///< each field's quoted name and colon
    std::array<std::string, kCount> m_Texts;  ///< each field's value as text
    std::string m_Text;
};

}  // namespace vs::json
