#pragma once
// Builders of the skills' screens in the main scene: the skills menu (one row
// per kind of the current land's skills, and the button to the laboratory),
// the laboratory (a full-screen layer of three rows of five tiles, the detail
// area and the two price buttons) and the game screen's skill button.

namespace vs {

class Scene;
class GameObject;
class MenuController;
class LaboratoryController;
class ButtonSkill;
struct MenuObjects;

/// Everything BuildSkillsScreens made.
struct SkillsObjects {
    MenuController* menu = nullptr;
    LaboratoryController* laboratory = nullptr;
    ButtonSkill* button = nullptr;
};

/// Sorting order of the laboratory's canvas: above the HUD, below the menus, so the
/// not-enough dialog and the alerts show over it.
inline constexpr int kLaboratoryCanvasOrder = 40;

/// Builds the skills menu on the menu canvas of `menus`, the laboratory on a canvas of its
/// own and the skill button on `hud` (the HUD canvas).
SkillsObjects BuildSkillsScreens(Scene& scene, const MenuObjects& menus, GameObject& hud);

}  // namespace vs
