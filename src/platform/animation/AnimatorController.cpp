/*
 * Builds animator controllers from JSON text or from direct calls, and shares the ones loaded by
 * name through a cache. Load looks in the cache first, then passes the file's text to FromJson,
 * which parses it and lets ReadController fill a new controller. Parameters and states must be
 * added before the default state and the transitions, because the Add methods turn names into
 * vector indices at once. The first problem ends the reading, and the half-filled controller is
 * replaced by an empty one.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/resources/Resources.h"

namespace vs {
namespace {

constexpr std::string_view kTag = "ANIMATOR";

bool IsAny(std::string_view from) { return from.empty() || from == "*"; }

// A mode fits when both sides are boolean or both are numeric. If on a Trigger compares true with
// true and fits, Equals on a Float compares false with false and fits, and Greater on a Bool is
// refused.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    const bool boolean = mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
    const bool switchLike = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    return boolean == switchLike;
}

std::optional<AnimatorParameterType> ParameterType(std::string_view text) {
    if (text == "int") return AnimatorParameterType::Int;
    if (text == "float") return AnimatorParameterType::Float;
    if (text == "bool") return AnimatorParameterType::Bool;
    if (text == "trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

std::optional<AnimatorConditionMode> ConditionMode(std::string_view text) {
    if (text == "if") return AnimatorConditionMode::If;
    if (text == "ifNot") return AnimatorConditionMode::IfNot;
    if (text == "greater") return AnimatorConditionMode::Greater;
    if (text == "less") return AnimatorConditionMode::Less;
    if (text == "equals") return AnimatorConditionMode::Equals;
    if (text == "notEqual") return AnimatorConditionMode::NotEqual;
    return std::nullopt;
}

// Reading helpers: each returns false on a wrong type, leaving the target as it was.
bool ReadFloat(const json::Json& object, const char* key, float& out) {
    auto it = object.find(key);
    // An absent key counts as success, so whatever the caller put in `out` beforehand acts as the
    // default.
    if (it == object.end()) return true;
    if (!it->is_number()) return false;
    out = it->get<float>();
    return true;
}

bool ReadBool(const json::Json& object, const char* key, bool& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

// Takes two or three numbers; z is 0 when left out, so [2, 5] becomes (2, 5, 0). All elements are
// checked before `out` is written.
bool ReadVector3(const json::Json& value, Vector3& out) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3) return false;
    for (const auto& v : value) {
        if (!v.is_number()) return false;
    }
    out = {value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : 0.0f};
    return true;
}

// Reads a list of [time, value] pairs, with `readValue` deciding what a value may look like. Keys
// read before a bad one stay in `out`, so a caller must drop the clip on failure, as ReadState
// does.
template <typename T, typename ReadValue>
bool ReadKeys(const json::Json& object, const char* key, std::vector<Keyframe<T>>& out, ReadValue readValue) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_array()) return false;
    for (const auto& entry : *it) {
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number()) return false;
        Keyframe<T> k;
        k.time = entry[0].get<float>();
        if (!readValue(entry[1], k.value)) return false;
        // Equal times are allowed: 0, 1, 1 passes, while 0, 1, 0.5 is refused. The order matters
        // to AnimationClip::Length, which takes the last key as the latest.
        if (!out.empty() && k.time < out.back().time) return false;  // keys go forward in time
        out.push_back(k);
    }
    return true;
}

// The failure of a JSON controller: why, and where.
struct Failure {
    std::string what;
};

// Returns nullopt on success, as do the other readers that return a Failure. The clip is put
// together locally and reaches the controller only through AddState at the end, so a bad field
// adds no state.
std::optional<Failure> ReadState(const json::Json& s, AnimatorController& c) {
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) return Failure{"a state needs a name"};
    const std::string name = s["name"].get<std::string>();
    AnimationClip clip;
    float speed = 1.0f;
    if (auto it = s.find("frames"); it != s.end()) {
        if (!it->is_array()) return Failure{"state '" + name + "': frames must be a list of sprite names"};
        for (const auto& f : *it) {
            if (!f.is_string()) return Failure{"state '" + name + "': frames must be a list of sprite names"};
            clip.frames.push_back(f.get<std::string>());
        }
    }
    // Without the key the clip keeps its own default rate, which passes this test. Writing it as
    // !(x > 0) also refuses NaN, which x <= 0 would let through.
    if (!ReadFloat(s, "frameRate", clip.frameRate) || !(clip.frameRate > 0.0f)) {
        return Failure{"state '" + name + "': frameRate must be a number above 0"};
    }
    if (!ReadBool(s, "loop", clip.loop) || !ReadFloat(s, "speed", speed)) {
        return Failure{"state '" + name + "': loop must be true or false, speed a number"};
    }
    // ReadFloat looks up a key in an object, but ReadKeys needs a reader for a bare value, hence
    // this small one.
    auto readFloat = [](const json::Json& v, float& out) {
        if (!v.is_number()) return false;
        out = v.get<float>();
        return true;
    };
    if (!ReadKeys(s, "position", clip.position, ReadVector3) || !ReadKeys(s, "scale", clip.scale, ReadVector3) ||
        !ReadKeys(s, "rotation", clip.rotation, readFloat)) {
        return Failure{"state '" + name + "': keys are [time, value] pairs in time order"};
    }
    // Unlike keys, events may come in any order; Length looks through all of them for the latest.
    if (auto it = s.find("events"); it != s.end()) {
        if (!it->is_array()) return Failure{"state '" + name + "': events are [time, message] pairs"};
        for (const auto& e : *it) {
            if (!e.is_array() || e.size() != 2 || !e[0].is_number() || !e[1].is_string()) {
                return Failure{"state '" + name + "': events are [time, message] pairs"};
            }
            clip.events.push_back({e[0].get<float>(), e[1].get<std::string>()});
        }
    }
    // Only the clip is moved; the name is copied, so it can still be used in the failure text.
    if (!c.AddState(name, std::move(clip), speed)) return Failure{"state '" + name + "' is repeated"};
    return std::nullopt;
}

std::optional<Failure> ReadTransition(const json::Json& t, AnimatorController& c) {
    if (!t.is_object() || !t.contains("to") || !t["to"].is_string()) return Failure{"a transition needs a 'to' state"};
    // Left empty when the key is absent, which AddTransition takes as any state, the same as "*".
    std::string from;
    if (auto it = t.find("from"); it != t.end()) {
        if (!it->is_string()) return Failure{"a transition's 'from' must be a state name"};
        from = it->get<std::string>();
    }
    std::vector<AnimatorController::NamedCondition> conditions;
    if (auto it = t.find("conditions"); it != t.end()) {
        if (!it->is_array()) return Failure{"conditions must be a list"};
        for (const auto& cond : *it) {
            if (!cond.is_object() || !cond.contains("parameter") || !cond["parameter"].is_string()) {
                return Failure{"a condition needs a parameter"};
            }
            AnimatorController::NamedCondition named;
            named.parameter = cond["parameter"].get<std::string>();
            // A condition without a mode means "if", which fits only bool and trigger parameters.
            // On an int or float parameter the mode has to be spelled out, or AddTransition
            // refuses the transition.
            std::string modeText = "if";
            if (auto m = cond.find("mode"); m != cond.end()) {
                if (!m->is_string()) return Failure{"a condition's mode must be text"};
                modeText = m->get<std::string>();
            }
            const auto mode = ConditionMode(modeText);
            if (!mode) return Failure{"unknown condition mode '" + modeText + "'"};
            named.mode = *mode;
            if (!ReadFloat(cond, "threshold", named.threshold)) return Failure{"a threshold must be a number"};
            conditions.push_back(std::move(named));
        }
    }
    bool hasExitTime = false;
    float exitTime = 1.0f;
    if (!ReadBool(t, "hasExitTime", hasExitTime) || !ReadFloat(t, "exitTime", exitTime)) {
        return Failure{"hasExitTime must be true or false, exitTime a number"};
    }
    // Names are resolved here against what the controller already holds, so this can only succeed
    // once the parameters and states have been read.
    if (!c.AddTransition(from, t["to"].get<std::string>(), conditions, hasExitTime, exitTime)) {
        return Failure{"transition to '" + t["to"].get<std::string>() + "' does not fit the states and parameters"};
    }
    return std::nullopt;
}

std::optional<Failure> ReadController(const json::Json& doc, AnimatorController& c) {
    if (!doc.is_object()) return Failure{"the document is not an object"};
    if (auto it = doc.find("parameters"); it != doc.end()) {
        if (!it->is_array()) return Failure{"parameters must be a list"};
        for (const auto& p : *it) {
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("type") ||
                !p["type"].is_string()) {
                return Failure{"a parameter needs a name and a type"};
            }
            const auto type = ParameterType(p["type"].get<std::string>());
            if (!type) return Failure{"unknown parameter type '" + p["type"].get<std::string>() + "'"};
            // Every type keeps its default as a float: true becomes 1, false or no default becomes
            // 0. A trigger's default is accepted here but AddParameter stores 0 for it.
            float value = 0.0f;
            if (auto d = p.find("default"); d != p.end()) {
                if (d->is_boolean()) {
                    value = d->get<bool>() ? 1.0f : 0.0f;
                } else if (d->is_number()) {
                    value = d->get<float>();
                } else {
                    return Failure{"a parameter's default must be a number or true/false"};
                }
            }
            if (!c.AddParameter(p["name"].get<std::string>(), *type, value)) return Failure{"a parameter is repeated"};
        }
    }
    auto states = doc.find("states");
    // At least one state is required, so a controller that was read successfully is never empty(),
    // and empty() marks one that could not be read.
    if (states == doc.end() || !states->is_array() || states->empty()) return Failure{"there are no states"};
    for (const auto& s : *states) {
        if (auto failure = ReadState(s, c)) return failure;
    }
    // Has to follow the states, since SetDefaultState looks the name up among them. Without this
    // key the first state in the list stays the default.
    if (auto it = doc.find("defaultState"); it != doc.end()) {
        if (!it->is_string() || !c.SetDefaultState(it->get<std::string>())) {
            return Failure{"defaultState names no state"};
        }
    }
    if (auto it = doc.find("transitions"); it != doc.end()) {
        if (!it->is_array()) return Failure{"transitions must be a list"};
        for (const auto& t : *it) {
            if (auto failure = ReadTransition(t, c)) return failure;
        }
    }
    return std::nullopt;
}

// What a broken or missing controller plays: nothing.
std::shared_ptr<const AnimatorController> EmptyController(std::string_view name) {
    // No state is ever added, so empty() is true and defaultState() stays -1; code that uses the
    // default as an index must check for that first.
    auto empty = std::make_shared<AnimatorController>();
    empty->SetName(std::string(name));
    return empty;
}

// std::less<> lets find take a string_view without building a string. The map is created on the
// first call, so it doesn't depend on the order in which other statics are set up.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    return cache;
}

}  // namespace

// Six frames at 12 per second span 0.5 seconds; a last position key at 0.8 raises the length to
// 0.8. The frame rate is used only when there are frames, and must then be above 0. Reading back()
// relies on keys in time order, which ReadKeys enforces but AddState does not check, so clips
// built in code must bring them sorted. A clip with no content has length 0.
float AnimationClip::Length() const {
    float length = frames.empty() ? 0.0f : static_cast<float>(frames.size()) / frameRate;
    if (!position.empty()) length = std::max(length, position.back().time);
    if (!rotation.empty()) length = std::max(length, rotation.back().time);
    if (!scale.empty()) length = std::max(length, scale.back().time);
    for (const auto& e : events) length = std::max(length, e.time);
    return length;
}

int AnimatorController::Hash(std::string_view name) {
    // FNV-1a: stable across runs and builds, so hashes may be kept in fields.
    std::uint32_t h = 2166136261u;
    for (char ch : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would give different hashes on different platforms.
        h ^= static_cast<unsigned char>(ch);
        h *= 16777619u;
    }
    // Values above INT_MAX wrap to negative ones, for instance 2166136261 to -2128831035, so a
    // negative hash is a valid hash, unlike a negative index.
    return static_cast<int>(h);
}

bool AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    // Computed before the name is moved into the stored parameter below. Parameters and states are
    // searched separately, so one of each may share a name.
    const int hash = Hash(name);
    if (FindParameter(hash) >= 0) {
        log::Error(kTag, "controller '{}': parameter '{}' is repeated", m_Name, name);
        return false;
    }
    // A trigger starts unset whatever default was passed.
    m_Parameters.push_back({std::move(name), hash, type, type == AnimatorParameterType::Trigger ? 0.0f : defaultValue});
    return true;
}

bool AnimatorController::AddState(std::string name, AnimationClip clip, float speed) {
    const int hash = Hash(name);
    if (FindState(hash) >= 0) {
        log::Error(kTag, "controller '{}': state '{}' is repeated", m_Name, name);
        return false;
    }
    // Covers clips built in code, since ReadState has already refused such rates; Length divides
    // by this value.
    if (!(clip.frameRate > 0.0f)) clip.frameRate = 12.0f;
    AnimatorState state;
    state.name = std::move(name);
    state.hash = hash;
    state.speed = speed;
    state.sprites.reserve(clip.frames.size());
    // One entry is added for each frame name, so sprites[i] belongs to clip.frames[i]. This must
    // happen before the clip is moved into the state.
    for (const auto& frame : clip.frames) state.sprites.push_back(SpriteLibrary::Load(frame));
    state.clip = std::move(clip);
    m_States.push_back(std::move(state));
    // True only for the first state added; later ones leave the default alone.
    if (m_Default < 0) m_Default = 0;
    return true;
}

bool AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                       const std::vector<NamedCondition>& conditions, bool hasExitTime,
                                       float exitTime) {
    AnimatorTransition t;
    // -1 stands both for any state and for a name that was not found, so the check below asks
    // IsAny again to tell them apart.
    t.from = IsAny(from) ? -1 : FindState(Hash(from));
    t.to = FindState(Hash(to));
    if ((!IsAny(from) && t.from < 0) || t.to < 0) {
        log::Error(kTag, "controller '{}': transition '{}' -> '{}' names an unknown state", m_Name, from, to);
        return false;
    }
    // The conditions collect in the local transition, so a refusal partway leaves the controller
    // unchanged. An empty list is accepted.
    for (const auto& named : conditions) {
        const int p = FindParameter(Hash(named.parameter));
        if (p < 0 || !ModeFits(named.mode, m_Parameters[static_cast<std::size_t>(p)].type)) {
            log::Error(kTag, "controller '{}': condition on '{}' does not fit a parameter", m_Name, named.parameter);
            return false;
        }
        t.conditions.push_back({p, named.mode, named.threshold});
    }
    t.hasExitTime = hasExitTime;
    t.exitTime = exitTime;
    m_Transitions.push_back(std::move(t));
    // Raised only once the transition is stored, so refused ones don't count.
    ++s_TransitionsAdded;
    return true;
}

bool AnimatorController::SetDefaultState(std::string_view name) {
    const int index = FindState(Hash(name));
    if (index < 0) return false;
    m_Default = index;
    return true;
}

// A linear search that returns a position in m_States. States are only ever appended, so an index
// stored in a transition or in m_Default stays valid.
int AnimatorController::FindState(int hash) const {
    for (std::size_t i = 0; i < m_States.size(); ++i) {
        if (m_States[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(int hash) const {
    for (std::size_t i = 0; i < m_Parameters.size(); ++i) {
        if (m_Parameters[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(std::string_view text, std::string_view name) {
    auto controller = std::make_shared<AnimatorController>();
    controller->SetName(std::string(name));
    const auto doc = json::Parse(text, name);
    std::optional<Failure> failure;
    if (!doc) {
        failure = Failure{"the text is not JSON"};
    } else {
        // Exceptions thrown while reading become an ordinary failure, so they follow the same path
        // as a refused field.
        try {
            failure = ReadController(*doc, *controller);
        } catch (const std::exception& error) {  // a type the checks above missed
            failure = Failure{error.what()};
        }
    }
    // The controller may already hold some states and parameters here; returning a fresh empty one
    // keeps callers from playing half of it.
    if (failure) {
        log::Error(kTag, "controller '{}' is broken ({}); it plays nothing", name, failure->what);
        return EmptyController(name);
    }
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<const AnimatorController> controller;
    const std::string path = "Config/animators/" + std::string(name);
    if (auto text = Resources::LoadText(path)) {
        controller = FromJson(*text, name);
    } else {
        log::Error(kTag, "controller '{}' not found; it plays nothing", name);
        controller = EmptyController(name);
    }
    // Empty controllers are stored too, so a missing or broken file is read and logged once, and
    // later calls get the same empty one until ClearCache.
    cache.emplace(std::string(name), controller);
    return controller;
}

// Controllers already handed out live on through their shared pointers. A later Load builds a new
// object, so the two won't compare equal by pointer.
void AnimatorController::ClearCache() { Cache().clear(); }

}  // namespace vs
