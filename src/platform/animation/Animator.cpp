#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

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

// Time within one pass of a clip.
float PassTime(float time, float length, bool loop) {
    if (length <= 0.0f) return 0.0f;
    if (!loop) return std::clamp(time, 0.0f, length);
    float t = std::fmod(time, length);
    if (t < 0.0f) t += length;
    return t;
}

template <typename T>
T Lerp(const T& a, const T& b, float f) {
    return a + (b - a) * f;
}

template <typename T>
T Sample(const std::vector<Keyframe<T>>& keys, float t) {
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const Keyframe<T>& k) { return time < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    return span > 0.0f ? Lerp(prev->value, next->value, (t - prev->time) / span) : next->value;
}

}  // namespace

float Animator::Time_DeltaTime() { return Time::deltaTime(); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_Controller = std::move(controller);
    m_Values.clear();
    m_State = -1;
    m_Frame = -1;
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
    m_Values[static_cast<std::size_t>(index)] = value;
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
    const AnimatorState* s = State();
    if (!s) return 0.0f;
    return m_Time / std::max(s->clip.Length(), kMinLength);
}

void Animator::Enter(int state, float normalized) {
    m_State = state;
    const AnimatorState& s = *State();
    m_Time = normalized * std::max(s.clip.Length(), kMinLength);
    m_Frame = -1;  // shows its frame even if the index is the same as before
    ApplyPose();
}

void Animator::Advance(float seconds) {
    const AnimatorState* s = State();
    if (!s) return;
    const float before = m_Time;
    const float previousNormalized = normalizedTime();
    m_Time += seconds * speed * s->speed;
    if (!s->clip.events.empty()) {
        FireEvents(before, m_Time);
        if (IsDestroying() || !State()) return;
    }
    TryTransitions(previousNormalized);
    ApplyPose();
}

void Animator::FireEvents(float from, float to) {
    if (to <= from) return;  // events fire playing forwards only
    const AnimatorState* s = State();
    const float length = s->clip.Length();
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
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : transitions) {
            const bool any = t.from < 0;
            if ((pass == 0) != any || (!any && t.from != m_State)) continue;
            if (any && t.to == m_State && t.conditions.empty()) continue;  // would restart every frame
            if (!Holds(t, previousNormalized)) continue;
            for (const auto& c : t.conditions) {
                const auto& p = m_Controller->parameters()[static_cast<std::size_t>(c.parameter)];
                if (p.type == AnimatorParameterType::Trigger) m_Values[static_cast<std::size_t>(c.parameter)] = 0.0f;
            }
            Enter(t.to, 0.0f);
            return true;
        }
    }
    return false;
}

void Animator::ApplyPose() {
    const AnimatorState* s = State();
    if (!s || !m_GameObject) return;
    const AnimationClip& clip = s->clip;
    const float t = PassTime(m_Time, clip.Length(), clip.loop);
    if (!s->sprites.empty()) {
        const int count = static_cast<int>(s->sprites.size());
        const int frame = std::clamp(static_cast<int>(std::floor(t * clip.frameRate + 1e-4f)), 0, count - 1);
        if (frame != m_Frame) {
            m_Frame = frame;
            if (!m_Renderer) m_Renderer.Reset(gameObject().GetComponent<SpriteRenderer>());
            if (SpriteRenderer* r = m_Renderer.Get()) r->sprite = s->sprites[static_cast<std::size_t>(frame)];
        }
    } else {
        m_Frame = -1;
    }
    Transform& tr = gameObject().transform;
    if (!clip.position.empty()) tr.localPosition = Sample(clip.position, t);
    if (!clip.rotation.empty()) tr.localRotation = Sample(clip.rotation, t);
    if (!clip.scale.empty()) tr.localScale = Sample(clip.scale, t);
}

}  // namespace vs
