#pragma once
// The statistics screen on the menu canvas.

namespace vs {

class GameObject;
class StatisticsMenu;

/// Builds the statistics menu under `canvas`, sharing `backdrop`.
StatisticsMenu& BuildStatisticsMenu(GameObject& canvas, GameObject& backdrop);

}  // namespace vs
