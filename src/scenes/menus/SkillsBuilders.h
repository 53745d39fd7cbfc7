#pragma once
// Builders of the skills' screens in the main scene: the skills menu (one row
// per kind of the current land's skills, and the button to the laboratory),
// the laboratory (a layer of the world map screen: three rows of five tiles, the
// detail area and the two price buttons) and the game screen's skill button.

namespace vs {

class GameObject;
class MenuController;
class LaboratoryController;
class ButtonSkill;
struct MenuObjects;
struct WorldMapObjects;

/// Everything BuildSkillsScreens made.
struct SkillsObjects {
    MenuController* menu = nullptr;
    LaboratoryController* laboratory = nullptr;
    ButtonSkill* button = nullptr;
};

/// Builds the skills menu on the menu canvas of `menus`, the laboratory as a layer on the
/// map screen of `map` and the skill button on `hud` (the HUD canvas).
SkillsObjects BuildSkillsScreens(const MenuObjects& menus, const WorldMapObjects& map, GameObject& hud);

}  // namespace vs
