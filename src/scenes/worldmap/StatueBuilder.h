#pragma once
// The statue's scene pieces: the menu on the menu canvas, the buttons on the
// finished building, the roof's terrace collider, the spawn point and the statue
// template.

namespace vs {

class GameObject;
class StatueMenuController;
class TopMostController;

/// Builds the statue menu under `canvas` (sharing `backdrop`) and the statue's pieces on
/// `extentPoint` (the building's top marker, which carries `top`), and wires them.
StatueMenuController& BuildStatues(GameObject& canvas, GameObject& backdrop, GameObject& extentPoint,
                                   TopMostController& top);

}  // namespace vs
