#pragma once
// The world map's side panel: the drawer on the map screen's right edge with
// one row per stage (its idle cash, or a marker on the stage being played), the
// total, the doubled collect and the idle-income doubling, each after a video.

namespace vs {

class GameObject;
class SidePanel;

/// What BuildSidePanel needs of the map screen.
struct SidePanelSite {
    GameObject* screen = nullptr;       ///< the map screen the drawer and its backdrop go on
    GameObject* scrollArea = nullptr;   ///< the map's scroll area, which slides half as far
    GameObject* cashCounter = nullptr;  ///< the balance the collected coins fly to
};

/// Builds the drawer (hidden until the map screen finds it due) and returns it.
SidePanel& BuildSidePanel(const SidePanelSite& site);

}  // namespace vs
