#pragma once
// The picture the title screen and the loading screen share: the sky with its
// slowly turning sunburst, the hills and the logo over them. Both screens make it here, so the logo stays
// put when one screen gives way to the other.

namespace vs {

class GameObject;

/// Adds the backdrop (covering `canvasRoot`), the rays, the hills and the logo to a screen's canvas.
void CreateTitleArt(GameObject& canvasRoot);

}  // namespace vs
