#pragma once
// The picture the title screen and the loading screen share: the sunburst over
// green hills with the logo over them. Where a graphics device draws the window
// and motion plays, the sunburst turns slowly (in pieces of its own between the
// sky and the hills); elsewhere it is one still picture. Both screens make it here, so the logo stays
// put when one screen gives way to the other.

namespace vs {

class GameObject;

/// Adds the backdrop (covering `canvasRoot`) and the logo to a screen's canvas.
void CreateTitleArt(GameObject& canvasRoot);

}  // namespace vs
