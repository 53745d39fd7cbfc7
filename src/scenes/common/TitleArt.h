#pragma once
// The picture the title screen and the loading screen share: the sunburst over
// green hills with the logo over them. Where a graphics device draws the window
// and motion plays, the sunburst turns slowly (in pieces of its own between the
// sky and the hills); elsewhere it is one still picture. Both screens make it here, so the logo stays
// put when one screen gives way to the other.

#include <string>
#include <vector>

namespace vs {

class GameObject;

/// Adds the backdrop (covering `canvasRoot`) and the logo to a screen's canvas.
void CreateTitleArt(GameObject& canvasRoot);

/// The sprites CreateTitleArt shows now (the turning sunburst's pieces or the still
/// backdrop, then the logo), the largest first.
[[nodiscard]] std::vector<std::string> TitleArtPictures();

}  // namespace vs
