#pragma once
// The animations of the stage's pieces, built once in code and shared: the
// miner ("Speed"; "Run", "Fast Run", "Idle", "FastIdle"), the shaft's machinery
// ("Moving"), the battery ("Charge"), the cargador ("Speed"; "Stop", "FastIdle",
// "Run", "Fast"), the floating label (trigger "Dismiss") and the pond's wave
// crests ("Sway").

namespace vs {

class Animator;
class GameObject;

Animator& AddMinerAnimator(GameObject& object);
Animator& AddShaftAnimator(GameObject& object);
Animator& AddBatteryAnimator(GameObject& object);
Animator& AddCargadorAnimator(GameObject& object);
/// The label floats up one unit after "Dismiss" and then asks to be removed
/// (message "Destory", answered by the label's self-destroying component).
Animator& AddFloatingLabelAnimator(GameObject& object);
/// A wave crest swells and flattens in a loop.
Animator& AddWaveAnimator(GameObject& object);

}  // namespace vs
