#pragma once
// The world map screen of the main scene and the game screen's button that
// opens it.

namespace vs {

class Scene;
class GameObject;
class GameManager;
class WorldMapController;

/// What BuildWorldMap made.
struct WorldMapObjects {
    GameObject* screen = nullptr;          ///< the map screen (hidden until opened)
    WorldMapController* controller = nullptr;
    GameObject* mapContent = nullptr;      ///< the scrolled content the stage pictures sit on
};

/// Builds the map screen on a canvas of its own and hands it to `gm` (m_WorldMap), and
/// puts the map button on `hud` (the game screen's canvas) as `gm`'s m_WorldMapButton.
WorldMapObjects BuildWorldMap(Scene& scene, GameManager& gm, GameObject& hud);

}  // namespace vs
