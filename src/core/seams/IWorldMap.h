#pragma once
// The world map screen, once it has opened: the tutorial scrolls it to the
// place it points at. The hub opens and closes the screen itself (it shows and
// hides GameManager::m_WorldMap); the screen installs itself here from its
// first opening. Without it the map is never scrolled.

namespace vs {

struct IWorldMap {
    virtual ~IWorldMap() = default;
    /// Shows the map at horizontal position `pos` (0 its left end, 1 its right end).
    virtual void ScrollTo(float /*pos*/) {}
};

}  // namespace vs
