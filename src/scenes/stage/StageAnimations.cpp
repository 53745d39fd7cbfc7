/*
 * Defines the stage's animations in code and attaches them to objects. Each public function builds
 * its controller on the first call, keeps it in a static and gives the object a new Animator that
 * points to it, so many objects share one read-only definition. Some controllers switch states
 * through parameters and transitions; the miner's and the cargador's have states but no
 * transitions.
 */
#include "scenes/stage/StageAnimations.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "production/AnimationNames.h"
#include "scenes/stage/StageLayout.h"

namespace vs {

namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;

// Frame names count from 0: the stem "characters/miner_idle_" with 2 gives miner_idle_0 and
// miner_idle_1. A negative count gives an empty list; without the max it would turn into a huge
// size in reserve.
std::vector<std::string> Frames(const std::string& stem, int count) {
    std::vector<std::string> frames;
    frames.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) frames.push_back(stem + std::to_string(i));
    return frames;
}

// One pass lasts count / frameRate seconds: 4 frames at 8 per second take half a second.
AnimationClip Clip(const std::string& stem, int count, float frameRate, bool loop = true) {
    AnimationClip clip;
    clip.frames = Frames(stem, count);
    clip.frameRate = frameRate;
    clip.loop = loop;
    return clip;
}

// With no transitions, setting kSpeed does not change the state by itself; a state other than
// kIdle has to be played by name. The names come from the anim constants for that reason.
std::shared_ptr<const AnimatorController> MakeMiner() {
    auto controller = std::make_shared<AnimatorController>();
    controller->SetName("miner");
    controller->AddParameter(anim::kSpeed, Type::Int);
    controller->AddState(anim::kIdle, Clip("characters/miner_idle_", 2, 2.0f));
    controller->AddState(anim::kFastIdle, Clip("characters/miner_fastidle_", 2, 6.0f));
    controller->AddState(anim::kRun, Clip("characters/miner_work_", 4, 6.0f));
    controller->AddState(anim::kFastRun, Clip("characters/miner_fastrun_", 4, 12.0f));
    controller->SetDefaultState(anim::kIdle);
    return controller;
}

std::shared_ptr<const AnimatorController> MakeMachinery() {
    auto controller = std::make_shared<AnimatorController>();
    controller->SetName("machinery");
    controller->AddParameter(anim::kMoving, Type::Int);
    controller->AddState("Still", AnimationClip{});
    // The ore wall pulses while any miner of the shaft works.
    AnimationClip moving;
    moving.loop = true;
    // One pulse takes 0.6 seconds and peaks at 3 percent larger. The first and last keys are
    // equal, so the loop has no visible jump.
    moving.scale = {{0.0f, {1.0f, 1.0f, 1.0f}}, {0.3f, {1.03f, 1.03f, 1.0f}}, {0.6f, {1.0f, 1.0f, 1.0f}}};
    controller->AddState("Moving", moving);
    // For an integer, "greater than 0" and "less than 1" are exact opposites, so one of the two
    // states fits each value: 0 gives Still, while 1 or 3 gives Moving.
    controller->AddTransition("Still", "Moving", {{anim::kMoving, Mode::Greater, 0.0f}});
    controller->AddTransition("Moving", "Still", {{anim::kMoving, Mode::Less, 1.0f}});
    controller->SetDefaultState("Still");
    return controller;
}

std::shared_ptr<const AnimatorController> MakeBattery() {
    auto controller = std::make_shared<AnimatorController>();
    controller->SetName("battery");
    controller->AddParameter(anim::kCharge, Type::Bool);
    // Both states use the same picture series. A count of 1 holds frame 0 as the empty battery,
    // while charging runs through frames 0 to 4 in half a second.
    controller->AddState("Empty", Clip("country/shaft_battery_", 1, 1.0f));
    controller->AddState("Charging", Clip("country/shaft_battery_", 5, 10.0f));
    controller->AddTransition("Empty", "Charging", {{anim::kCharge, Mode::If, 0.0f}});
    controller->AddTransition("Charging", "Empty", {{anim::kCharge, Mode::IfNot, 0.0f}});
    controller->SetDefaultState("Empty");
    return controller;
}

std::shared_ptr<const AnimatorController> MakeCargador() {
    auto controller = std::make_shared<AnimatorController>();
    controller->SetName("cargador");
    controller->AddParameter(anim::kSpeed, Type::Int);
    // The fast states reuse the frames of the slow ones at a higher rate: idle goes from 2 to 6
    // frames per second and walking from 8 to 16.
    controller->AddState(anim::kStop, Clip("characters/cargador_idle_", 2, 2.0f));
    controller->AddState(anim::kFastIdle, Clip("characters/cargador_idle_", 2, 6.0f));
    controller->AddState(anim::kRun, Clip("characters/cargador_walk_", 4, 8.0f));
    controller->AddState(anim::kFast, Clip("characters/cargador_walk_", 4, 16.0f));
    controller->SetDefaultState(anim::kStop);
    return controller;
}

std::shared_ptr<const AnimatorController> MakeFloatingLabel() {
    auto controller = std::make_shared<AnimatorController>();
    controller->SetName("floating_label");
    controller->AddParameter(anim::kDismiss, Type::Trigger);
    controller->AddState("Shown", AnimationClip{});
    AnimationClip rise;
    rise.loop = false;
    const Vector2 from = StageLayout::kCargadorLabelOffset;
    // The keys are full positions, not offsets, so the rise has to start at the label's resting
    // place or the label would jump when dismissed.
    rise.position = {{0.0f, {from.x, from.y, 0.0f}}, {1.0f, {from.x, from.y + StageLayout::kPaymentRise, 0.0f}}};
    // The event falls on the last key, so the label is removed once the rise is complete. The
    // spelling must match the message registered in FloatingLabel::Awake; changing just one of
    // them would leave paid labels on the stage.
    rise.events = {{1.0f, "Destory"}};
    controller->AddState("Dismiss", rise);
    // "*" stands for any state, so the trigger needs no separate transition from Shown.
    controller->AddTransition("*", "Dismiss", {{anim::kDismiss, Mode::If, 0.0f}});
    controller->SetDefaultState("Shown");
    return controller;
}

std::shared_ptr<const AnimatorController> MakeWave() {
    auto controller = std::make_shared<AnimatorController>();
    controller->SetName("wave");
    AnimationClip sway;
    sway.loop = true;
    // Halfway through the 1.8 second loop the wave is 12 percent wider and a quarter lower, then
    // it returns to its starting size so that the repeat is smooth.
    sway.scale = {{0.0f, {1.0f, 1.0f, 1.0f}}, {0.9f, {1.12f, 0.75f, 1.0f}}, {1.8f, {1.0f, 1.0f, 1.0f}}};
    controller->AddState("Sway", sway);
    controller->SetDefaultState("Sway");
    return controller;
}

Animator& AddWith(GameObject& object, const std::shared_ptr<const AnimatorController>& controller) {
    auto& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    return animator;
}

}  // namespace

// Because the controller is shared and const, whatever differs between two miners has to live in
// their Animators. The same holds for the functions below.
Animator& AddMinerAnimator(GameObject& object) {
    static const auto controller = MakeMiner();
    return AddWith(object, controller);
}

Animator& AddShaftAnimator(GameObject& object) {
    static const auto controller = MakeMachinery();
    return AddWith(object, controller);
}

Animator& AddBatteryAnimator(GameObject& object) {
    static const auto controller = MakeBattery();
    return AddWith(object, controller);
}

Animator& AddCargadorAnimator(GameObject& object) {
    static const auto controller = MakeCargador();
    return AddWith(object, controller);
}

Animator& AddFloatingLabelAnimator(GameObject& object) {
    static const auto controller = MakeFloatingLabel();
    return AddWith(object, controller);
}

Animator& AddWaveAnimator(GameObject& object) {
    static const auto controller = MakeWave();
    return AddWith(object, controller);
}

}  // namespace vs
