#pragma once
// The world map screen of the main scene and the game screen's button that
// opens it.

namespace vs {

class Scene;
class GameObject;
class GameManager;
class WorldMapController;
class MapMinesController;
class LandLockButton;
class SidePanel;

/// What BuildWorldMap made.
struct WorldMapObjects {
    GameObject* screen = nullptr;          ///< the map screen (hidden until opened)
    WorldMapController* controller = nullptr;
    GameObject* mapContent = nullptr;      ///< the scrolled content the stage pictures sit on
    MapMinesController* stages[15] = {};   ///< the stage pictures by stage id
    LandLockButton* cityLand = nullptr;
    LandLockButton* futureLand = nullptr;
    GameObject* bottomLeft = nullptr;      ///< where the map's own buttons sit
    SidePanel* sidePanel = nullptr;        ///< the drawer with the other stages' idle cash
};

/// Builds the map's menus on `menuCanvas` (sharing `backdrop`): the statistics screen, opened
/// by a button on the map, and the statue menu with the statue's pieces on `extentPoint` (the
/// building's top marker, which carries the TopMostController).
void AttachWorldMapMenus(const WorldMapObjects& map, GameObject& menuCanvas, GameObject& backdrop,
                         GameObject& extentPoint);

/// Builds the map screen on a canvas of its own and hands it to `gm` (m_WorldMap), and
/// puts the map button on `hud` (the game screen's canvas) as `gm`'s m_WorldMapButton.
WorldMapObjects BuildWorldMap(Scene& scene, GameManager& gm, GameObject& hud);

}  // namespace vs
