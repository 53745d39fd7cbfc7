#pragma once
// A component's field list: every field a scene builder sets, and the few
// values a copy carries over, each named once together with what a builder
// owes it. The list is the only place that says what a copy of the component
// takes: Instantiate copies the listed fields, starts everything else fresh
// and points the listed references into the copied subtree at their copies.
// When the component wakes, every required field still unset is named.
//
// Writing one:
//   class Door : public Behaviour {
//   public:
//       Ref<GameObject> m_Frame;   // set by the scene
//       float m_Speed = 1.0f;      // the scene may change it
//       static constexpr auto SceneFields() {
//           return FieldsOf<Door>(field::Required("m_Frame", &Door::m_Frame),
//                                 field::Optional("m_Speed", &Door::m_Speed));
//       }
//   private:
//       bool m_Open = false;       // not listed: a copy starts closed
//   };
// A class derived from one with a list declares its own, starting with the
// base's (the engine refuses a class that would silently inherit it):
//   return FieldsOf<SlidingDoor>(Door::SceneFields(), field::Optional("m_Rail", &SlidingDoor::m_Rail));

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/Remapper.h"

namespace vs {

/// What a scene builder owes a listed field.
enum class FieldUse : std::uint8_t {
    Required,  ///< every scene sets it; waking names it when it is unset
    Optional,  ///< the component works without it, or finds it itself at set-up
    Later,     ///< kept for a subsystem still to come, which will set it; no builder does yet
    Kept,      ///< written by the game, not by builders; a copy carries it over
};

/// One entry of a field list: the field's name as declared, the member, and what a builder owes it.
template <FieldUse Use, typename Owner, typename Member>
struct SceneField {
    static constexpr FieldUse use = Use;
    std::string_view name;
    Member Owner::*member;
};

/// Makes the entries of one use.
template <FieldUse Use>
struct FieldEntryMaker {
    template <typename Owner, typename Member>
    constexpr SceneField<Use, Owner, Member> operator()(std::string_view name, Member Owner::*member) const {
        return {name, member};
    }
};

/// The entries, one maker per use: `field::Required("m_Frame", &Door::m_Frame)`.
namespace field {
inline constexpr FieldEntryMaker<FieldUse::Required> Required{};
inline constexpr FieldEntryMaker<FieldUse::Optional> Optional{};
inline constexpr FieldEntryMaker<FieldUse::Later> Later{};
inline constexpr FieldEntryMaker<FieldUse::Kept> Kept{};
}  // namespace field

/// The field list of the component class `Owner` (its bases' entries included).
template <typename Owner, typename... Fields>
struct FieldList {
    using owner = Owner;
    std::tuple<Fields...> fields;
};

namespace detail {
template <FieldUse U, typename O, typename M>
constexpr auto FieldsAsTuple(const SceneField<U, O, M>& entry) {
    return std::tuple{entry};
}
template <typename O, typename... Fs>
constexpr auto FieldsAsTuple(const FieldList<O, Fs...>& list) {
    return list.fields;
}
}  // namespace detail

/// The list of `Owner` from entries and whole lists (a base's list first).
template <typename Owner, typename... Parts>
constexpr auto FieldsOf(const Parts&... parts) {
    return std::apply(
        [](const auto&... entries) { return FieldList<Owner, std::decay_t<decltype(entries)>...>{{entries...}}; },
        std::tuple_cat(detail::FieldsAsTuple(parts)...));
}

/// T has a field list, its own or a base's.
template <typename T>
concept HasSceneFields = requires {
    T::SceneFields();
};

/// T's field list is T's own, not one it inherits.
template <typename T>
concept DeclaresSceneFields = HasSceneFields<T> && std::is_same_v<typename decltype(T::SceneFields())::owner, T>;

/// Whether a required field holds something: a live handle, a non-empty list or
/// text, a non-zero number.
template <typename M>
[[nodiscard]] bool IsFieldSet(const M& value) {
    if constexpr (requires { static_cast<bool>(value); }) {
        return static_cast<bool>(value);
    } else if constexpr (requires { value.empty(); }) {
        return !value.empty();
    } else {
        static_assert(sizeof(M) == 0, "IsFieldSet: a required field of this type cannot tell whether it is set");
        return true;
    }
}

/// The listed fields of `from` into `to`; nothing else.
template <DeclaresSceneFields T>
void CopySceneFields(const T& from, T& to) {
    std::apply([&](const auto&... entry) { ((to.*(entry.member) = from.*(entry.member)), ...); },
               T::SceneFields().fields);
}

/// Points the listed references of a copy into the copied subtree at their copies.
template <DeclaresSceneFields T>
void RemapSceneFields(T& copy, const Remapper& remap) {
    const auto one = [&](auto& field) {
        if constexpr (Remappable<std::remove_reference_t<decltype(field)>>) remap(field);
    };
    std::apply([&](const auto&... entry) { (one(copy.*(entry.member)), ...); }, T::SceneFields().fields);
}

/// The names of the required fields of `component` that are unset, in list order.
template <HasSceneFields T>
[[nodiscard]] std::vector<std::string_view> UnsetRequiredFields(const T& component) {
    std::vector<std::string_view> unset;
    const auto one = [&](const auto& entry) {
        if constexpr (std::decay_t<decltype(entry)>::use == FieldUse::Required) {
            if (!IsFieldSet(component.*(entry.member))) unset.push_back(entry.name);
        }
    };
    std::apply([&](const auto&... entry) { (one(entry), ...); }, T::SceneFields().fields);
    return unset;
}

/// "ShaftController" for vs::ShaftController: the class name for messages.
[[nodiscard]] std::string ComponentTypeName(const std::type_info& type);

/// Names each unset field in a log line ("SCENE: ShaftController on 'Shaft1' is
/// missing m_CashText"); a debug build then stops with an assert that names them.
/// Does nothing when `unset` is empty.
void ReportUnsetSceneFields(std::string_view type, std::string_view object, const std::vector<std::string_view>& unset);

}  // namespace vs
