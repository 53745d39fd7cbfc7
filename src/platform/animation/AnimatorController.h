#pragma once
// What an Animator plays, as data: parameters (int, float, bool, trigger),
// states (each a clip of sprite frames at a frame rate and/or transform keys,
// with events that send a message to the object), and transitions between
// states on parameter conditions, optionally waiting for an exit time. Built
// in code with the Add* methods or read from JSON (assets/Config/animators/):
//
//   { "parameters": [ {"name": "Speed", "type": "int", "default": 0},
//                     {"name": "Dismiss", "type": "trigger"} ],
//     "defaultState": "Idle",
//     "states": [ {"name": "Idle", "frames": ["characters/miner_idle_0", ...],
//                  "frameRate": 4, "loop": true, "speed": 1,
//                  "position": [[0, [0, 0, 0]], [1, [0, 1, 0]]],
//                  "rotation": [[0, 0], [1, 90]], "scale": [[0, [1, 1, 1]]],
//                  "events": [[1.0, "Destory"]]} ],
//     "transitions": [ {"from": "Idle" (or "*" for any state), "to": "Run",
//                       "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0}],
//                       "hasExitTime": false, "exitTime": 1} ] }
//
// Condition modes: "if" / "ifNot" (bool and trigger), "greater", "less",
// "equals", "notEqual" (int and float). Bad data is logged and gives an empty
// controller (no states), never an exception.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"

namespace vs {

enum class AnimatorParameterType { Int, Float, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

template <typename T>
struct Keyframe {
    float time = 0.0f;  ///< seconds from the clip's start
    T value{};
};

struct AnimationEvent {
    float time = 0.0f;    ///< seconds from the clip's start
    std::string message;  ///< sent to the object (SendMessage) when the clip passes `time`
};

struct AnimationClip {
    std::vector<std::string> frames;  ///< sprite names, shown in turn
    float frameRate = 12.0f;          ///< frames per second
    bool loop = true;                 ///< wraps around; else holds its last pose
    std::vector<Keyframe<Vector3>> position;  ///< local position keys (linear between keys)
    std::vector<Keyframe<float>> rotation;    ///< local rotation keys, degrees
    std::vector<Keyframe<Vector3>> scale;     ///< local scale keys
    std::vector<AnimationEvent> events;

    /// Seconds of one pass: the frames' span or the last key or event, whichever is later.
    [[nodiscard]] float Length() const;
};

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Int;
    float defaultValue = 0.0f;  ///< ints and bools as numbers
};

struct AnimatorState {
    std::string name;
    int hash = 0;
    AnimationClip clip;
    float speed = 1.0f;               ///< multiplies the animator's speed
    std::vector<SpritePtr> sprites;   ///< the clip's frames, loaded (nullptr for a missing one)
};

struct AnimatorCondition {
    int parameter = -1;  ///< index into the parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int from = -1;  ///< state index; -1 for any state
    int to = -1;
    std::vector<AnimatorCondition> conditions;  ///< all must hold
    bool hasExitTime = false;
    float exitTime = 1.0f;  ///< normalized time the state must reach first
};

class AnimatorController {
public:
    /// A condition named by its parameter, for building in code.
    struct NamedCondition {
        std::string parameter;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
    };

    /// The hash under which names are looked up (the same for states and parameters).
    [[nodiscard]] static int Hash(std::string_view name);

    /// Adds a parameter; false (logged) for a repeated name.
    bool AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    /// Adds a state; its frames are loaded as sprites now. The first state is
    /// the default until SetDefaultState. False (logged) for a repeated name.
    bool AddState(std::string name, AnimationClip clip, float speed = 1.0f);
    /// Adds a transition ("" or "*" as `from`: any state). False (logged) when a
    /// state or parameter is unknown or a mode does not fit its parameter.
    bool AddTransition(std::string_view from, std::string_view to, const std::vector<NamedCondition>& conditions,
                       bool hasExitTime = false, float exitTime = 1.0f);
    bool SetDefaultState(std::string_view name);

    [[nodiscard]] bool empty() const { return m_States.empty(); }
    [[nodiscard]] const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    [[nodiscard]] const std::vector<AnimatorParameter>& parameters() const { return m_Parameters; }
    [[nodiscard]] const std::vector<AnimatorState>& states() const { return m_States; }
    [[nodiscard]] const std::vector<AnimatorTransition>& transitions() const { return m_Transitions; }
    [[nodiscard]] int defaultState() const { return m_Default; }
    /// Index of the state or parameter with this hash, or -1.
    [[nodiscard]] int FindState(int hash) const;
    [[nodiscard]] int FindParameter(int hash) const;

    /// Reads a controller from JSON text (format above); `name` labels log lines.
    [[nodiscard]] static std::shared_ptr<const AnimatorController> FromJson(std::string_view text,
                                                                           std::string_view name);
    /// The controller assets/Config/animators/<name>.json, read once and kept.
    [[nodiscard]] static std::shared_ptr<const AnimatorController> Load(std::string_view name);
    /// Forgets the loaded controllers (tests; a changed assets folder).
    static void ClearCache();
    /// Counts the transitions added to any controller so far: an animator that found
    /// no transition able to fire knows by this one number that none was added since.
    [[nodiscard]] static std::uint64_t TransitionsAdded() { return s_TransitionsAdded; }

private:
    std::string m_Name;
    std::vector<AnimatorParameter> m_Parameters;
    std::vector<AnimatorState> m_States;
    std::vector<AnimatorTransition> m_Transitions;
    int m_Default = -1;
    static inline std::uint64_t s_TransitionsAdded = 0;
};

}  // namespace vs
