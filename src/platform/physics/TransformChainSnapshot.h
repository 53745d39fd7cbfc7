#pragma once
// The local transforms of an object and of each of its ancestors up to the
// root, as they were when last taken. An object's place in the scene is a
// function of exactly these values, so while they all compare equal its scene
// position, rotation and scale are what they were then, and a body or collider
// that follows the object can skip working them out (sines, cosines and a walk
// up the hierarchy) on every step.
//
// While the hierarchy has not changed (GameObject::HierarchyVersion: no
// object gained or lost a parent, child or component) the chain consists of
// the same objects, all alive as ancestors of the live object, and their
// values are read straight from the links. After a change the current chain is
// walked afresh and compared by value: a new parent with other values, or a
// chain of another length, does not match.
//
// The quick comparison is of bits: equal bits are equal values, except for
// NaN, so a chain holding a NaN never matches (a NaN differs even from
// itself, and the follower must see it as moved, as it always did).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/engine/GameObject.h"

namespace vs {

class TransformChainSnapshot {
public:
    /// The quick half of Matches, for the every-step loop: true when the
    /// hierarchy is the same and every value has the same bits; false tells nothing.
    [[nodiscard]] bool Unchanged(const Transform& transform) const {
        if (m_Links.empty() || m_HasNaN || m_Version != GameObject::HierarchyVersion() ||
            m_Links.front().transform != &transform) {
            return false;
        }
        for (const Link& link : m_Links) {
            if (!link.SameBits(*link.transform)) return false;
        }
        return true;
    }

    /// Whether `transform` and its ancestors hold the values taken last (false before any Take).
    [[nodiscard]] bool Matches(const Transform& transform) {
        if (m_Links.empty() || m_HasNaN) return false;
        if (m_Version == GameObject::HierarchyVersion() && m_Links.front().transform == &transform) {
            return Unchanged(transform);
        }
        std::size_t i = 0;
        for (const Transform* t = &transform; t; t = t->parent(), ++i) {
            if (i == m_Links.size() || !m_Links[i].SameValues(*t)) return false;
        }
        if (i != m_Links.size()) return false;
        Take(transform);  // the same values: only the objects behind them are noted anew
        return true;
    }

    /// Remembers the values of `transform` and its ancestors now.
    void Take(const Transform& transform) {
        m_Links.clear();  // keeps its room: no allocation once the depth is known
        m_HasNaN = false;
        for (const Transform* t = &transform; t; t = t->parent()) {
            m_Links.push_back({t, t->localPosition(), t->localRotation(), t->localScale()});
            m_HasNaN = m_HasNaN || !m_Links.back().SameValues(*t);
        }
        m_Version = GameObject::HierarchyVersion();
    }

    /// Forgets the values: the next Matches is false.
    void Clear() { m_Links.clear(); }

private:
    struct Link {
        const Transform* transform;
        Vector3 position;
        float rotation;
        Vector3 scale;
        [[nodiscard]] bool SameValues(const Transform& t) const {
            return t.localPosition() == position && t.localRotation() == rotation && t.localScale() == scale;
        }
        [[nodiscard]] bool SameBits(const Transform& t) const {
            return std::memcmp(&t.localPosition(), &position, sizeof(Vector3)) == 0 &&
                   std::bit_cast<std::uint32_t>(t.localRotation()) == std::bit_cast<std::uint32_t>(rotation) &&
                   std::memcmp(&t.localScale(), &scale, sizeof(Vector3)) == 0;
        }
    };

    std::vector<Link> m_Links;  // the object first, its root last
    std::uint64_t m_Version = 0;  // the hierarchy's version when the links were taken
    bool m_HasNaN = false;        // a value taken differs from itself
};

}  // namespace vs
