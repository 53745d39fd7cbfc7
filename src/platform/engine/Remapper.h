#pragma once
// What Instantiate hands each copied component once the whole subtree is
// copied: the map from originals to their copies, so that references into the
// copied subtree can be pointed at the copies.

#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/engine/Object.h"

namespace vs {

class Remapper;

/// A handle type that knows how to point itself at a copy (see UnitRef).
template <typename T>
concept SelfRemapping = requires(T& handle, const Remapper& remap) {
    handle.RemapWith(remap);
};

/// Maps originals to copies while Instantiate runs.
class Remapper {
public:
    /// Replaces a reference into the copied subtree by its copy; others stay.
    template <typename T>
    void operator()(Ref<T>& ref) const {
        if (const Object* target = ref.object()) {
            if (auto it = m_Map.find(target); it != m_Map.end()) ref.RetargetToCopy(it->second);
        }
    }
    /// The same for a plain pointer to an object or component.
    template <typename T>
    requires std::is_convertible_v<T*, const Object*>
    void operator()(T*& ptr) const {
        if (ptr) {
            if (auto it = m_Map.find(static_cast<const Object*>(ptr)); it != m_Map.end()) {
                ptr = static_cast<T*>(const_cast<Object*>(it->second));
            }
        }
    }
    /// A handle that wraps a Ref remaps itself.
    template <SelfRemapping T>
    void operator()(T& handle) const {
        handle.RemapWith(*this);
    }
    /// Every element of a list of references.
    template <typename T>
    requires requires(const Remapper& remap, T& item) { remap(item); }
    void operator()(std::vector<T>& items) const {
        for (auto& item : items) (*this)(item);
    }

private:
    friend class GameObject;
    std::unordered_map<const Object*, const Object*> m_Map;
};

/// A field type that Instantiate points at copies: Ref, UnitRef, plain pointers and lists of them.
template <typename T>
concept Remappable = requires(const Remapper& remap, T& field) {
    remap(field);
};

}  // namespace vs
