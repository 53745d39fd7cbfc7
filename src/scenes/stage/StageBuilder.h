#pragma once
// Builders that put a stage's production chain into a scene: the shafts, the
// elevator car with its house and areas, the warehouse with its cargadores,
// and the tap detector. The main scene calls BuildStage and hands the returned
// references to the game manager.

#include <string>

#include "platform/engine/Object.h"

namespace vs {

class ElevatorCarController;
class GameObject;
class ShaftController;
class TouchEventMonitor;
class WareHouseController;

/// What the rest of the main scene needs from the stage.
struct StageRefs {
    /// The first shaft (hidden until the game manager builds it) and the inactive
    /// template every further shaft is cloned from; both under `building`.
    GameObject* firstShaft = nullptr;
    GameObject* shaftTemplate = nullptr;
    GameObject* building = nullptr;
    /// Rises one shaft height per shaft built; the top area and the rope follow it.
    GameObject* extentPoint = nullptr;
    /// Vertical distance between two shafts.
    float shaftHeight = 0.0f;
    ElevatorCarController* elevator = nullptr;
    WareHouseController* wareHouse = nullptr;
    TouchEventMonitor* touchDetector = nullptr;
    /// Places for the level buttons of the elevator and the warehouse (each shaft
    /// has a child "LevelButton" of its own).
    GameObject* elevatorButtonSlot = nullptr;
    GameObject* wareHouseButtonSlot = nullptr;
};

/// A shaft named `name` under `parent`: loading area, labels, battery, crane
/// body, machinery, miner template and anchor. Active; the caller hides it.
ShaftController& BuildShaft(GameObject& parent, const std::string& name);
/// The elevator car (body, fill pictures, labels, rope), its house and the
/// "ElevatorBottom" area under `stageRoot`, and the "ElevatorTop" area under
/// `extentPoint`.
ElevatorCarController& BuildElevator(GameObject& stageRoot, GameObject& extentPoint);
/// The warehouse with the template cargador, the walk end points and its label.
WareHouseController& BuildWareHouse(GameObject& stageRoot);
/// The tap detector.
TouchEventMonitor& BuildTouchDetector(GameObject& stageRoot);
/// The whole production chain of a stage under `stageRoot`.
void BuildStage(GameObject& stageRoot, StageRefs& out);

}  // namespace vs
