#pragma once
// Plays an AnimatorController on its object: the current state's clip shows
// its sprite frames on the object's SpriteRenderer and moves the object by its
// transform keys; transitions follow the parameters. One layer.
//
// Each frame while enabled: the state's time advances by the frame's delta ×
// `speed` × the state's speed; events the clip passed are sent to the object;
// then the first transition whose conditions hold (any-state transitions
// first, then the state's own, each in the order they were added) enters its
// target from the start, using up the triggers it tested. At most one
// transition happens per frame. Frame i of n shows from i / frameRate seconds;
// a looping clip wraps, another holds its last frame.
// A disabled animator keeps its state and pose until enabled again.
//
// Sprite frames only feed what is drawn, so while nothing draws them (a
// headless run holds a SpritesUndrawn) an animator leaves its renderer's sprite
// as it is and notes that it is behind; whoever reads the sprite then calls
// ShowCurrentSprite first, and currentFrame() catches up by itself. Time,
// events, transitions and parameters run as ever.
// Keyed transforms move objects that bodies, colliders, anchored buttons, hit
// tests and behaviours read, so they are applied as ever, except where nothing
// but drawing can see them: while nothing draws, an animator whose object and
// everything below it hold only components that declare they feed drawing
// alone (`kOnlyFeedsDrawing`: sprite renderers, glints, waves), besides
// animators, notes the pose it owes instead of sampling it. It catches up
// before it leaves the state (so the next state starts from the pose it would
// have found), when it is disabled, when that subtree gains any other
// component, when drawing comes back, and when asked (ShowCurrentPose).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/ClipPhase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Drawing.h"

namespace vs {

class SpriteRenderer;

class Animator : public Behaviour {
public:
    Animator() = default;
    /// A copy plays the same controller from its current state, with the same parameters.
    Animator(const Animator& other) = default;

    /// Playback speed (1 is normal, 0 holds the pose).
    float speed = 1.0f;

private:
    // What a resting frame reads and writes (see Update), side by side just after
    // `speed` so that the frame touches as few cache lines of the animator as it can.
    // Resting: the hierarchy version and the count of transitions added when the
    // animator last found that it only counts time. A hierarchy version is never
    // all ones, so that value means "not resting".
    static constexpr std::uint64_t kNotResting = ~std::uint64_t{0};
    std::uint64_t m_RestHierarchy = kNotResting;
    std::uint64_t m_RestTransitions = 0;
    float m_Time = 0.0f;  // seconds in the state
    float m_StateSpeed = 1.0f;  // the current state's speed, read when it is entered
    float m_PoseTime = 0.0f;  // the time of the keyed pose owed, if one is (m_PoseBehind)
    bool m_HasKeys = false;  // the current state's clip moves the object

public:

    /// The hash of a state or parameter name (stable; may be kept in fields).
    [[nodiscard]] static int StringToHash(std::string_view name) { return AnimatorController::Hash(name); }

    /// Sets the controller; parameters take their defaults and the default state starts.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    [[nodiscard]] const std::shared_ptr<const AnimatorController>& controller() const { return m_Controller; }

    /// Enters `state` at `normalizedTime` (0 the start, 0.5 halfway through one
    /// pass), even if it is the current state. `layer` -1 or 0 is the only
    /// layer. An unknown state is logged and changes nothing.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);

    // Parameters by name or hash; unknown names are logged and ignored.
    void SetInteger(std::string_view name, int value) { SetValue(StringToHash(name), static_cast<float>(value), name); }
    void SetInteger(int hash, int value) { SetValue(hash, static_cast<float>(value), {}); }
    void SetFloat(std::string_view name, float value) { SetValue(StringToHash(name), value, name); }
    void SetFloat(int hash, float value) { SetValue(hash, value, {}); }
    void SetBool(std::string_view name, bool value) { SetValue(StringToHash(name), value ? 1.0f : 0.0f, name); }
    void SetBool(int hash, bool value) { SetValue(hash, value ? 1.0f : 0.0f, {}); }
    void SetTrigger(std::string_view name) { SetValue(StringToHash(name), 1.0f, name); }
    void SetTrigger(int hash) { SetValue(hash, 1.0f, {}); }
    void ResetTrigger(std::string_view name) { SetValue(StringToHash(name), 0.0f, name); }
    void ResetTrigger(int hash) { SetValue(hash, 0.0f, {}); }
    [[nodiscard]] int GetInteger(std::string_view name) const { return static_cast<int>(Value(StringToHash(name))); }
    [[nodiscard]] int GetInteger(int hash) const { return static_cast<int>(Value(hash)); }
    [[nodiscard]] float GetFloat(std::string_view name) const { return Value(StringToHash(name)); }
    [[nodiscard]] bool GetBool(std::string_view name) const { return Value(StringToHash(name)) != 0.0f; }
    [[nodiscard]] bool GetBool(int hash) const { return Value(hash) != 0.0f; }

    /// The current state's name ("" with no state).
    [[nodiscard]] const std::string& GetCurrentStateName() const;
    [[nodiscard]] bool IsInState(std::string_view name) const;
    /// Time in the current state in passes of its clip (1.5: halfway through the second pass).
    [[nodiscard]] float normalizedTime() const;
    /// The sprite frame shown now (-1 without frames); catches up first while sprites are undrawn.
    [[nodiscard]] int currentFrame() const;

    /// Puts the current frame's sprite on the renderer if it is behind (sprites
    /// undrawn); call it before reading the sprite of an animated renderer.
    void ShowCurrentSprite();
    /// Applies the keyed pose it owes, if it left one (see above); call it before
    /// reading the transform of an object that only feeds drawing.
    void ShowCurrentPose();

    /// While one lives, nothing draws sprite frames (a headless run): animators
    /// leave them until asked. The engine's scope of undrawn frames.
    using SpritesUndrawn = Drawing::Undrawn;
    /// False while a SpritesUndrawn lives.
    [[nodiscard]] static bool SpritesDrawn() { return Drawing::Drawn(); }

    /// Moves the animation on by `seconds` of game time (Update does it with the frame's delta).
    void Advance(float seconds);

    void Awake() override;
    void RemapReferences(Remapper& remap) override;
    void Update() override;
    /// Leaves the pose it shows, as a disabled animator does: caught up first.
    void OnDisable() override;

private:
    void SetValue(int hash, float value, std::string_view name);
    [[nodiscard]] float Value(int hash) const;
    void Enter(int state, float normalizedTime);
    [[nodiscard]] bool Holds(const AnimatorTransition& t, float previousNormalized) const;
    bool TryTransitions(float previousNormalized);
    void FireEvents(float from, float to);
    void ApplyPose();
    void ApplyKeys(float passTime);
    /// True while nothing draws and nothing but drawing reads this object's subtree.
    [[nodiscard]] bool PoseUnseen();
    void ShowFrame(float passTime, float time, std::int64_t pass);
    [[nodiscard]] const AnimatorState* State() const;
    [[nodiscard]] float PassTime(float time, std::int64_t& pass);
    [[nodiscard]] int FrameAt(float passTime) const;
    void HoldFrame(int frame, float time, std::int64_t pass);
    /// The next Update makes the full test again (see Update).
    void EndRest() { m_RestHierarchy = kNotResting; }

    // Where each transform track of the current clip was last sampled (a key
    // index), so that the next frame, usually in the same span, skips the search.
    struct KeyHints {
        std::size_t position = 0;
        std::size_t rotation = 0;
        std::size_t scale = 0;
    };

    std::shared_ptr<const AnimatorController> m_Controller;
    std::vector<float> m_Values;  // one per parameter
    int m_State = -1;
    // What the current state's clip needs each frame, read once when the state
    // is entered (a state's clip never changes once it is in a controller).
    float m_Length = 0.0f;
    float m_FrameRate = 0.0f;
    int m_SpriteCount = 0;
    bool m_Loop = true;
    bool m_HasEvents = false;
    // No transition can fire until a parameter or the state changes: the last
    // try failed, and none of the transitions it tried waits for an exit time.
    // Holds while the controller has the transitions it had then.
    bool m_TransitionsSettled = false;
    std::size_t m_SettledTransitionCount = 0;
    ClipPhase m_Phase;
    KeyHints m_Hints;
    int m_Frame = -1;
    // The pose is the same for every time in [m_HeldFrom, m_HeldUntil] of the
    // current state (a clip of sprite frames alone shows one frame for a while).
    bool m_PoseHeld = false;
    float m_HeldFrom = 0.0f;
    float m_HeldUntil = 0.0f;
    // The renderer does not show the current frame yet (sprites undrawn).
    bool m_SpriteBehind = false;
    // The keyed pose at m_PoseTime of the current state is owed (pose unseen).
    bool m_PoseBehind = false;
    // Whether the subtree holds only drawing, as found at hierarchy version m_UnseenCheckedAt.
    bool m_OnlyDrawingBelow = false;
    std::uint64_t m_UnseenCheckedAt = ~std::uint64_t{0};
    Ref<SpriteRenderer> m_Renderer;

};

}  // namespace vs
