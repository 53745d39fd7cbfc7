#pragma once
// The picture the title screen and the loading screen share: the sunburst
// backdrop with the logo over it. Both screens make it here, so the logo stays
// put when one screen gives way to the other.

namespace vs {

class GameObject;

/// Adds the backdrop (covering `canvasRoot`) and the logo to a screen's canvas.
void CreateTitleArt(GameObject& canvasRoot);

}  // namespace vs
