#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace vs {
namespace {

constexpr std::string_view kTag = "ANIMATOR";
const std::string kNoState;
// A clip without length counts as this long, so its normalized time still moves.
constexpr float kMinLength = 1e-4f;

template <typename T>
T Lerp(const T& a, const T& b, float f) {
    return a + (b - a) * f;
}

// The value of a track at `t`, between the last key at or before `t` and the
// first key after it. `hint` is the index of that earlier key last time: when
// `t` still lies in its span the search is skipped (the span found is the same).
template <typename T>
T Sample(const std::vector<Keyframe<T>>& keys, float t, std::size_t& hint) {
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    std::size_t next = hint + 1;
    if (next >= keys.size() || !(keys[hint].time <= t && t < keys[next].time)) {
        next = static_cast<std::size_t>(
            std::upper_bound(keys.begin(), keys.end(), t,
                             [](float time, const Keyframe<T>& k) { return time < k.time; }) -
            keys.begin());
        hint = next - 1;
    }
    const Keyframe<T>& a = keys[next - 1];
    const Keyframe<T>& b = keys[next];
    const float span = b.time - a.time;
    return span > 0.0f ? Lerp(a.value, b.value, (t - a.time) / span) : b.value;
}

// True when the object and everything below it hold nothing that reads a
// transform for anything but drawing: components that say so, and animators
// (each decides for its own object).
bool OnlyDrawingIn(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (!c->onlyFeedsDrawing() && !dynamic_cast<const Animator*>(c.get())) return false;
    }
    return std::all_of(object.children().begin(), object.children().end(),
                       [](const auto& child) { return OnlyDrawingIn(*child); });
}

}  // namespace

void Animator::Update() {
    const float seconds = Time::deltaTime();
    // A resting animator found last frame that it only counts time (below), and
    // nothing that finding depends on has changed since: no parameter, state,
    // controller or shown pose of its own (each of those ends the rest), no
    // hierarchy change, no transition added anywhere, and still nothing drawn.
    // Its frame is then the one addition the full test would lead to.
    if (m_RestHierarchy == GameObject::HierarchyVersion() &&
        m_RestTransitions == AnimatorController::TransitionsAdded() && !SpritesDrawn()) {
        m_Time += seconds * speed * m_StateSpeed;
        if (m_HasKeys) m_PoseTime = m_Time;
        return;
    }
    m_RestHierarchy = kNotResting;
    // Headless, most animators only count time: no events, no transition that
    // can fire, and nothing to pose that anyone would see. The tests are the
    // ones Advance makes, in the order it makes them, with the same outcome.
    if (m_TransitionsSettled && !m_HasEvents && m_State >= 0 && m_Controller && !SpritesDrawn() &&
        (!m_HasKeys || (m_OnlyDrawingBelow && m_UnseenCheckedAt == GameObject::HierarchyVersion())) &&
        m_SettledTransitionCount == m_Controller->transitions().size()) {
        m_Time += seconds * speed * m_StateSpeed;
        if (m_SpriteCount > 0) m_SpriteBehind = true;
        if (m_HasKeys) {
            m_PoseBehind = true;
            m_PoseTime = m_Time;
        }
        m_RestHierarchy = GameObject::HierarchyVersion();
        m_RestTransitions = AnimatorController::TransitionsAdded();
        return;
    }
    Advance(seconds);
}

void Animator::OnDisable() { ShowCurrentPose(); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    ShowCurrentPose();  // the object keeps the last pose of the controller it had
    EndRest();
    m_Controller = std::move(controller);
    m_Values.clear();
    m_State = -1;
    m_Frame = -1;
    m_TransitionsSettled = false;
    m_PoseHeld = false;
    m_SpriteBehind = false;
    m_PoseBehind = false;
    if (!m_Controller) return;
    for (const auto& p : m_Controller->parameters()) m_Values.push_back(p.defaultValue);
    if (m_Controller->defaultState() >= 0) Enter(m_Controller->defaultState(), 0.0f);
}

void Animator::Awake() {
    if (m_Controller && m_State < 0 && m_Controller->defaultState() >= 0) Enter(m_Controller->defaultState(), 0.0f);
    ApplyPose();
}

void Animator::RemapReferences(Remapper& remap) {
    // The copy's own renderer, found again on first use.
    (void)remap;
    m_Renderer.Reset();
    m_UnseenCheckedAt = ~std::uint64_t{0};
    EndRest();
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!m_Controller || m_Controller->FindState(StringToHash(state)) < 0) {
        log::Warning(kTag, "'{}' has no state '{}'", m_GameObject ? name() : std::string(), state);
        return;
    }
    Play(StringToHash(state), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (layer > 0) {
        log::Warning(kTag, "animators have one layer; layer {} ignored", layer);
    }
    const int index = m_Controller ? m_Controller->FindState(stateHash) : -1;
    if (index < 0) {
        log::Warning(kTag, "no state with hash {}", stateHash);
        return;
    }
    Enter(index, normalizedTime);
}

void Animator::SetValue(int hash, float value, std::string_view name) {
    const int index = m_Controller ? m_Controller->FindParameter(hash) : -1;
    if (index < 0) {
        if (name.empty()) {
            log::Warning(kTag, "no parameter with hash {}", hash);
        } else {
            log::Warning(kTag, "no parameter '{}'", name);
        }
        return;
    }
    float& slot = m_Values[static_cast<std::size_t>(index)];
    if (slot != value) {
        m_TransitionsSettled = false;
        EndRest();
    }
    slot = value;
}

float Animator::Value(int hash) const {
    const int index = m_Controller ? m_Controller->FindParameter(hash) : -1;
    return index < 0 ? 0.0f : m_Values[static_cast<std::size_t>(index)];
}

const AnimatorState* Animator::State() const {
    if (!m_Controller || m_State < 0) return nullptr;
    return &m_Controller->states()[static_cast<std::size_t>(m_State)];
}

const std::string& Animator::GetCurrentStateName() const {
    const AnimatorState* s = State();
    return s ? s->name : kNoState;
}

bool Animator::IsInState(std::string_view name) const {
    const AnimatorState* s = State();
    return s && s->hash == StringToHash(name);
}

float Animator::normalizedTime() const {
    if (!State()) return 0.0f;
    return m_Time / std::max(m_Length, kMinLength);
}

void Animator::Enter(int state, float normalized) {
    ShowCurrentPose();  // the new state starts from the pose the old one left
    EndRest();
    m_State = state;
    const AnimatorState& s = *State();
    m_Length = s.clip.Length();
    m_StateSpeed = s.speed;
    m_FrameRate = s.clip.frameRate;
    m_SpriteCount = static_cast<int>(s.sprites.size());
    m_Loop = s.clip.loop;
    m_HasKeys = !s.clip.position.empty() || !s.clip.rotation.empty() || !s.clip.scale.empty();
    m_HasEvents = !s.clip.events.empty();
    m_TransitionsSettled = false;
    m_Time = normalized * std::max(m_Length, kMinLength);
    m_Phase.Reset();
    m_Hints = {};
    m_PoseHeld = false;
    m_Frame = -1;  // shows its frame even if the index is the same as before
    m_SpriteBehind = false;
    m_PoseBehind = false;
    ApplyPose();
}

void Animator::Advance(float seconds) {
    if (m_State < 0 || !m_Controller) return;
    const float before = m_Time;
    const float lengthBefore = m_Length;  // an event may enter another state
    m_Time += seconds * speed * m_StateSpeed;
    if (m_HasEvents) {
        FireEvents(before, m_Time);
        if (IsDestroying() || !State()) return;
    }
    const bool settled =
        m_TransitionsSettled && m_SettledTransitionCount == m_Controller->transitions().size();
    // A transition enters its state, which applies the pose already.
    if (!settled && TryTransitions(before / std::max(lengthBefore, kMinLength))) return;
    ApplyPose();
}

void Animator::FireEvents(float from, float to) {
    if (to <= from) return;  // events fire playing forwards only
    const AnimatorState* s = State();
    const float length = m_Length;
    const int state = m_State;
    for (const auto& e : s->clip.events) {
        // Every pass's instance of the event between `from` and `to`.
        bool passed = false;
        if (s->clip.loop && length > 0.0f) {
            const float at = e.time + (std::floor((from - e.time) / length) + 1.0f) * length;
            passed = at <= to;
        } else {
            passed = e.time > from && e.time <= to;
        }
        if (passed) {
            gameObject().SendMessage(e.message);
            if (IsDestroying() || m_State != state) return;  // the message changed everything
        }
    }
}

bool Animator::Holds(const AnimatorTransition& t, float previousNormalized) const {
    for (const auto& c : t.conditions) {
        const float v = m_Values[static_cast<std::size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v != 0.0f; break;
            case AnimatorConditionMode::IfNot: ok = v == 0.0f; break;
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    if (t.hasExitTime) {
        const float now = normalizedTime();
        const AnimatorState& s = *State();
        if (!s.clip.loop || t.exitTime >= 1.0f) return now >= t.exitTime;
        // A looping state leaves when a pass reaches the exit time.
        return std::floor(now - t.exitTime) > std::floor(previousNormalized - t.exitTime) && now >= t.exitTime;
    }
    return true;
}

bool Animator::TryTransitions(float previousNormalized) {
    const auto& transitions = m_Controller->transitions();
    bool waitsForTime = false;
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : transitions) {
            const bool any = t.from < 0;
            if ((pass == 0) != any || (!any && t.from != m_State)) continue;
            if (any && t.to == m_State && t.conditions.empty()) continue;  // would restart every frame
            waitsForTime = waitsForTime || t.hasExitTime;
            if (!Holds(t, previousNormalized)) continue;
            for (const auto& c : t.conditions) {
                const auto& p = m_Controller->parameters()[static_cast<std::size_t>(c.parameter)];
                if (p.type == AnimatorParameterType::Trigger) m_Values[static_cast<std::size_t>(c.parameter)] = 0.0f;
            }
            Enter(t.to, 0.0f);
            return true;
        }
    }
    // Without an exit time the outcome depends on the parameters and the state alone.
    m_TransitionsSettled = !waitsForTime;
    m_SettledTransitionCount = transitions.size();
    return false;
}

// Time within one pass of the current clip; `pass` is the pass it lies in
// (always 0 for a clip that does not loop), or -1 where that is not counted.
float Animator::PassTime(float time, std::int64_t& pass) {
    pass = 0;
    if (m_Length <= 0.0f) return 0.0f;
    if (!m_Loop) return std::clamp(time, 0.0f, m_Length);
    const float t = m_Phase.Wrap(time, m_Length);
    pass = m_Phase.pass();
    return t;
}

int Animator::FrameAt(float passTime) const {
    return std::clamp(static_cast<int>(std::floor(passTime * m_FrameRate + 1e-4f)), 0, m_SpriteCount - 1);
}

// Finds how long `frame`, shown at `time`, stays. Within one pass the frame
// never goes down as time goes up (every step from time to frame keeps order),
// so when a later time of the same pass shows the same frame, so does every
// time between. The estimate of where the next frame starts is only a guess;
// what is held is what was checked.
void Animator::HoldFrame(int frame, float time, std::int64_t pass) {
    m_PoseHeld = false;
    if (pass < 0) return;
    const bool last = frame >= m_SpriteCount - 1;
    float until = 0.0f;
    if (!m_Loop) {
        until = last ? std::numeric_limits<float>::infinity()
                     : static_cast<float>((frame + 1 - 1e-4) / m_FrameRate * (1.0 - 1e-6));
    } else {
        const double passStart = static_cast<double>(pass) * m_Length;
        const double next = last ? static_cast<double>(m_Length) : (frame + 1 - 1e-4) / m_FrameRate;
        until = static_cast<float>(passStart + next * (1.0 - 1e-6));
    }
    for (int attempt = 0; attempt < 3 && until > time; ++attempt) {
        std::int64_t untilPass = 0;
        const float t = PassTime(until, untilPass);
        if (untilPass == pass && FrameAt(t) == frame) {
            m_PoseHeld = true;
            m_HeldFrom = time;
            m_HeldUntil = until;
            return;
        }
        until = time + (until - time) * 0.5f;
    }
}

bool Animator::PoseUnseen() {
    if (SpritesDrawn()) return false;
    const std::uint64_t version = GameObject::HierarchyVersion();
    if (m_UnseenCheckedAt != version) {
        m_UnseenCheckedAt = version;
        m_OnlyDrawingBelow = OnlyDrawingIn(gameObject());
    }
    return m_OnlyDrawingBelow;
}

void Animator::ApplyPose() {
    if (m_State < 0 || !m_Controller || !m_GameObject) return;
    const bool framesDrawn = SpritesDrawn();
    if (!framesDrawn && (!m_HasKeys || PoseUnseen())) {
        // Nothing but drawing would see what is left to pose: owed until drawn or asked.
        if (m_SpriteCount > 0) m_SpriteBehind = true;
        if (m_HasKeys) {
            m_PoseBehind = true;
            m_PoseTime = m_Time;
        }
        return;
    }
    if (!m_SpriteBehind && m_PoseHeld && m_Time >= m_HeldFrom && m_Time <= m_HeldUntil) return;  // it shows already
    std::int64_t pass = 0;
    const float time = m_Time;
    const float t = PassTime(time, pass);
    if (m_SpriteCount > 0) {
        if (framesDrawn) {
            ShowFrame(t, time, pass);
        } else {
            m_SpriteBehind = true;
        }
    } else {
        m_Frame = -1;
        if (!m_HasKeys) {  // a clip without frames or keys: nothing ever changes
            m_PoseHeld = true;
            m_HeldFrom = -std::numeric_limits<float>::infinity();
            m_HeldUntil = std::numeric_limits<float>::infinity();
        }
    }
    if (m_HasKeys) ApplyKeys(t);
}

void Animator::ApplyKeys(float passTime) {
    m_PoseBehind = false;
    EndRest();
    const AnimationClip& clip = State()->clip;
    Transform& tr = gameObject().transform;
    if (!clip.position.empty()) tr.SetLocalPosition(Sample(clip.position, passTime, m_Hints.position));
    if (!clip.rotation.empty()) tr.SetLocalRotation(Sample(clip.rotation, passTime, m_Hints.rotation));
    if (!clip.scale.empty()) tr.SetLocalScale(Sample(clip.scale, passTime, m_Hints.scale));
}

void Animator::ShowCurrentPose() {
    if (!m_PoseBehind) return;
    m_PoseBehind = false;
    EndRest();
    if (m_State < 0 || !m_Controller || !m_GameObject) return;
    std::int64_t pass = 0;
    ApplyKeys(PassTime(m_PoseTime, pass));
}

void Animator::ShowFrame(float passTime, float time, std::int64_t pass) {
    m_SpriteBehind = false;
    EndRest();
    const int frame = FrameAt(passTime);
    if (frame != m_Frame) {
        m_Frame = frame;
        if (!m_Renderer) m_Renderer.Reset(gameObject().GetComponent<SpriteRenderer>());
        if (SpriteRenderer* r = m_Renderer.Get()) r->sprite = State()->sprites[static_cast<std::size_t>(frame)];
    }
    if (!m_HasKeys) HoldFrame(frame, time, pass);
}

void Animator::ShowCurrentSprite() {
    if (!m_SpriteBehind || m_State < 0 || !m_Controller || !m_GameObject || m_SpriteCount <= 0) return;
    std::int64_t pass = 0;
    const float t = PassTime(m_Time, pass);
    ShowFrame(t, m_Time, pass);
}

int Animator::currentFrame() const {
    // Catching up changes what is shown, not what the animator is: an animator
    // is never created const, so the cast is sound.
    if (m_SpriteBehind) const_cast<Animator*>(this)->ShowCurrentSprite();
    return m_Frame;
}

}  // namespace vs
