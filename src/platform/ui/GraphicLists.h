#pragma once
// The graphics of objects, found once and kept for the hit tests.

#include <unordered_map>
#include <vector>

namespace vs {

class GameObject;
class Graphic;

/// The graphics of each object the hit tests met, in component order: a hit test
/// visits the same objects again and again, and finding an object's graphics casts
/// each of its components. Valid while the hierarchy is as it was (its owner
/// clears it when GameObject::HierarchyVersion changes, which every added or
/// removed component bumps).
class GraphicLists {
public:
    /// Every Graphic component of `object`, found on the first ask.
    [[nodiscard]] const std::vector<Graphic*>& Of(const GameObject& object);
    /// Forgets every list.
    void Clear() { m_Lists.clear(); }

private:
    std::unordered_map<const GameObject*, std::vector<Graphic*>> m_Lists;
};

}  // namespace vs
