#pragma once
// Components are what game code writes. A Component belongs to exactly one
// GameObject; a Behaviour is a component with the lifecycle hooks, enabled
// switch, scheduled calls, routines, event subscriptions and named messages.
//
// Writing one:
//   class Blinker : public Behaviour {
//   public:
//       void Awake() override { RegisterMessage("Reset", [this] { m_Count = 0; }); }
//       void Update() override { ++m_Count; }
//       Ref<GameObject> m_Target;   // set by the scene
//       static constexpr auto SceneFields() {
//           return FieldsOf<Blinker>(field::Required("m_Target", &Blinker::m_Target));
//       }
//   private:
//       int m_Count = 0;            // not listed: a copy starts counting from 0
//   };
// The field list (platform/engine/SceneFields.h) says what a copy takes and
// which references Instantiate points at the copies; a class without one is
// copied with its copy constructor and remaps in RemapReferences.
// Only the hooks a class overrides cost anything per frame: the engine lists a
// behaviour for Update, FixedUpdate and LateUpdate only when it overrides them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace vs {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class Remapper;
class Engine;
class Component;

/// What the engine knows of a component's class, one table per class: how to
/// copy it for Instantiate and, for a class with a field list, how to point the
/// copy's listed references at the copies and check its required fields on waking.
struct ComponentClass {
    /// A copy that belongs to no object yet; null for a class that cannot be copied.
    std::unique_ptr<Component> (*clone)(const Component& original) = nullptr;
    /// Remaps the listed references of a copy (null without a field list).
    void (*remapFields)(Component& copy, const Remapper& remap) = nullptr;
    /// Names the required fields left unset (null without a field list).
    void (*checkFields)(const Component& component) = nullptr;
};

class Component : public Object {
public:
    Component() = default;
    /// Copies for Instantiate: the new component belongs to no object yet.
    Component(const Component& other) : Object(other), m_Class(other.m_Class), m_Hooks(other.m_Hooks) {}
    ~Component() override = default;

    [[nodiscard]] GameObject& gameObject() const { return *m_GameObject; }
    [[nodiscard]] Transform& transform() const;
    /// The owning object's tag and name.
    [[nodiscard]] const std::string& tag() const;
    [[nodiscard]] const std::string& name() const;

    template <typename T>
    [[nodiscard]] T* GetComponent() const;

    /// Called by Instantiate on the copy, after its listed fields are remapped:
    /// replace other references into the copied subtree with their copies
    /// (`remap(m_Field)` for each). Classes with a field list rarely need it.
    virtual void RemapReferences(Remapper& remap) { (void)remap; }

    /// True for a class that declares `static constexpr bool kOnlyFeedsDrawing = true;`:
    /// whatever it does with its object's transform (and a behaviour's per-frame hooks)
    /// only feeds drawing (see platform/engine/Drawing.h).
    [[nodiscard]] bool onlyFeedsDrawing() const { return (m_Hooks & kDrawingOnlyFlag) != 0; }

protected:
    friend class GameObject;
    friend class Engine;
    friend class Scene;
    virtual bool IsBehaviour() const { return false; }

    static constexpr std::uint32_t kDrawingOnlyFlag = 8;

    GameObject* m_GameObject = nullptr;
    const ComponentClass* m_Class = nullptr;
    std::uint32_t m_Hooks = 0;
};

class Behaviour : public Component {
public:
    /// The per-frame hooks a class overrides, and kDrawingOnly when it declares
    /// `kOnlyFeedsDrawing` (see platform/engine/Drawing.h).
    enum Hook : std::uint32_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kDrawingOnly = kDrawingOnlyFlag };

    Behaviour() = default;
    /// A copy keeps the enabled switch and the fields of derived classes, but none of
    /// the original's subscriptions, scheduled calls, routines or messages.
    Behaviour(const Behaviour& other) : Component(other), m_Enabled(other.m_Enabled) {}
    ~Behaviour() override;

    // Lifecycle hooks (see docs/architecture.md for their order).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    /// Physics callbacks reach a behaviour even while it is disabled.
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }

    /// Updates run only while enabled; switching calls OnEnable / OnDisable.
    [[nodiscard]] bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const;

    // Scheduled calls by name, on game time; they die with this behaviour.
    void Invoke(std::string name, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string name, float delay, float period, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    [[nodiscard]] bool IsInvoking(std::string_view name) const;
    [[nodiscard]] bool IsInvoking() const;

    // Routines; they end when this behaviour is destroyed or its object becomes inactive.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// Subscribes for the lifetime of this behaviour (the token is kept here).
    template <typename... Args, typename F>
    void Listen(Event<Args...>& event, F&& handler) {
        m_Subscriptions.push_back(event.Subscribe(std::forward<F>(handler)));
    }
    /// Keeps a token for the lifetime of this behaviour.
    void Keep(Subscription subscription) { m_Subscriptions.push_back(std::move(subscription)); }
    /// Drops every subscription kept by this behaviour.
    void UnsubscribeAll() { m_Subscriptions.clear(); }

    /// Handles SendMessage / BroadcastMessage of `name`. Register in Awake.
    void RegisterMessage(std::string name, std::function<void()> handler);

protected:
    bool IsBehaviour() const override { return true; }

private:
    friend class GameObject;
    friend class Engine;
    friend class Scene;
    void EndEverythingScheduled();
    // OnEnable and OnDisable strictly in turn, whoever asks for them.
    void CallOnEnable() {
        if (m_EnabledCalled) return;
        m_EnabledCalled = true;
        OnEnable();
    }
    void CallOnDisable() {
        if (!m_EnabledCalled) return;
        m_EnabledCalled = false;
        OnDisable();
    }

    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnabledCalled = false;  // OnEnable ran without a matching OnDisable
    std::vector<Subscription> m_Subscriptions;
    std::vector<std::pair<std::string, std::function<void()>>> m_Messages;
    int m_UpdateSlot = -1;
    int m_FixedSlot = -1;
    int m_LateSlot = -1;
    // The ids of its scheduled calls (some may have ended already), kept here so that
    // scheduling, cancelling and running a call never search the engine for its owner.
    std::vector<std::uint64_t> m_InvokeIds;
};

namespace detail {
template <typename T>
constexpr std::uint32_t HooksOf() {
    std::uint32_t hooks = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) hooks |= Behaviour::kUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) hooks |= Behaviour::kFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) hooks |= Behaviour::kLateUpdate;
    }
    if constexpr (requires { T::kOnlyFeedsDrawing; }) {
        if constexpr (T::kOnlyFeedsDrawing) hooks |= Behaviour::kDrawingOnly;
    }
    return hooks;
}
/// One address per type: the key under which an object remembers the answer to
/// GetComponent<T>.
template <typename T>
inline constexpr char kLookupKey = 0;
}  // namespace detail

}  // namespace vs
