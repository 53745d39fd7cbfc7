#pragma once
// Scene objects: a name, a tag, an active flag, a transform, components and
// children, all owned by the object (and the object by its parent or scene).

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Remapper.h"
#include "platform/engine/SceneFields.h"
#include "platform/math/Vector.h"

namespace vs {

class Scene;
class GameObject;

/// Position, rotation about the view axis (degrees) and scale, relative to the parent.
///
/// Each transform carries a place version: a number that changes whenever the
/// object's place may have changed, that is its scene position, rotation or
/// scale, or, for a widget, its rectangle on the canvas. A setter that stores a
/// different value, a new parent, a component added or removed (a rect
/// transform or canvas above changes the rectangles below) and a canvas resized
/// all change it, on the object and on every descendant. Storing the value
/// already held changes nothing (much code writes the same values each frame).
/// A reader that keeps what it worked out together with the version it saw can
/// tell in one comparison whether to work it out again, instead of walking the
/// chain of parents.
///
/// The numbers come from one counter, the epoch, which moves on only when a
/// version is read: a change marks the object and its descendants with the
/// current epoch, so a subtree marked once is not walked again until someone
/// has looked, and every version handed out differs from any a later change
/// can give. Only objects whose version has been read, and the ones above them,
/// are marked: a moving body does not walk the many pictures it carries.
class Transform {
public:
    [[nodiscard]] const Vector3& localPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 value) {
        const bool changed = !(value == m_LocalPosition);  // NaN always counts as changed
        m_LocalPosition = value;  // stored even when equal: keeps the sign of a zero as given
        if (changed) PlaceChanged();
    }
    /// Degrees about the view axis, relative to the parent.
    [[nodiscard]] float localRotation() const { return m_LocalRotation; }
    void SetLocalRotation(float degrees) {
        const bool changed = !(degrees == m_LocalRotation);
        m_LocalRotation = degrees;
        if (changed) PlaceChanged();
    }
    [[nodiscard]] const Vector3& localScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 value) {
        const bool changed = !(value == m_LocalScale);
        m_LocalScale = value;
        if (changed) PlaceChanged();
    }

    /// The place version (see above): equal to a version read earlier exactly when
    /// nothing that decides this object's place has changed since.
    [[nodiscard]] std::uint64_t placeVersion() const {
        if (!m_Read) StartReading();
        if (m_PlaceVersion == s_PlaceEpoch) ++s_PlaceEpoch;  // a later change must give a new number
        return m_PlaceVersion;
    }
    /// Notes that the place of this object and of its descendants may have changed.
    /// The setters call it; so does anything else a place depends on (a canvas's size).
    void PlaceChanged() {
        if (m_PlaceVersion != s_PlaceEpoch) MarkPlaceChanged();
    }

    /// Lets a reader that follows many places which hardly ever move (the static
    /// colliders) look only when one of them may have: from now on, each time this
    /// object's version changes after it was read, FollowedPlaceChanges() moves on.
    /// The reader must read the version (placeVersion) when it looks.
    void MarkFollowed() const { m_Followed = true; }
    /// A count that moves on whenever the version of a followed object, read since
    /// its last change, changes again (see MarkFollowed).
    [[nodiscard]] static std::uint64_t FollowedPlaceChanges() { return s_FollowedPlaceChanges; }

    [[nodiscard]] GameObject& gameObject() const { return *m_Owner; }
    /// The parent's transform, or nullptr for a root object.
    [[nodiscard]] Transform* parent() const;

    /// Position in the scene's coordinates.
    [[nodiscard]] Vector3 position() const { return TransformPoint({}); }
    void SetPosition(Vector3 world);
    /// Scale from this object to the scene (the product of every local scale).
    [[nodiscard]] Vector2 lossyScale() const;
    /// Rotation in the scene's coordinates (degrees).
    [[nodiscard]] float rotation() const;

    /// A point of this object's local space in scene coordinates, and back.
    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;

    void Translate(Vector3 delta) { SetLocalPosition(m_LocalPosition + delta); }

private:
    friend class GameObject;
    /// Gives this object and every watched descendant not yet marked the current
    /// epoch. Whatever carries the current epoch has all its read descendants
    /// carrying it too, which is what lets PlaceChanged stop at a marked object.
    void MarkPlaceChanged();
    /// The first read of this object's version: from now on it is kept up to date,
    /// and so are the objects above it watched.
    void StartReading() const;
    /// Watches the objects above, after this watched object came under a new parent.
    void WatchAncestors() const;

    static inline std::uint64_t s_PlaceEpoch = 1;
    static inline std::uint64_t s_FollowedPlaceChanges = 0;
    GameObject* m_Owner = nullptr;
    /// Up to date only while m_Read: nothing marks an object whose version nobody read.
    mutable std::uint64_t m_PlaceVersion = s_PlaceEpoch;
    /// Whether this object's version has been read.
    mutable bool m_Read = false;
    /// Whether this object or one below it has been read (never cleared: a
    /// watched object that no longer needs it only costs a visit).
    mutable bool m_Watched = false;
    /// Whether a change of this object's version counts in s_FollowedPlaceChanges.
    mutable bool m_Followed = false;
    /// The children that are watched: all that a change here must visit (a moving
    /// body may carry a hundred pictures nobody reads).
    mutable std::vector<Transform*> m_WatchedChildren;
    Vector3 m_LocalPosition{};
    float m_LocalRotation = 0.0f;
    Vector3 m_LocalScale = Vector3::One();
};

class GameObject final : public Object {
public:
    /// Use Scene::CreateGameObject or GameObject::CreateChild instead.
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    std::string name;
    Transform transform;

    /// The object's tag: a label that code looks objects up by (the main camera).
    [[nodiscard]] const std::string& tag() const { return m_Tag; }
    /// Sets the tag; a different one moves TagVersion() on.
    void SetTag(std::string tag) {
        if (tag == m_Tag) return;
        m_Tag = std::move(tag);
        ++s_TagVersion;
    }
    /// A count that moves on whenever any object's tag changes, for lookups that
    /// keep their answer (Camera::main).
    [[nodiscard]] static std::uint64_t TagVersion() { return s_TagVersion; }

    [[nodiscard]] Scene& scene() const { return *m_Scene; }
    [[nodiscard]] GameObject* parent() const { return m_Parent; }
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& children() const { return m_Children; }

    /// Creates a child object (active) at the end of the children.
    GameObject& CreateChild(std::string childName);
    /// Moves this object under `newParent` (nullptr: to the scene's roots), keeping its local transform.
    void SetParent(GameObject* newParent);
    /// Index among its siblings (roots: among the scene's roots).
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Active state.
    [[nodiscard]] bool activeSelf() const { return m_ActiveSelf; }
    [[nodiscard]] bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    /// The direct child named `childName`, or a path "A/B/C" below this object.
    [[nodiscard]] GameObject* Find(std::string_view path) const;

    /// Adds a component; on an active object of a running scene it wakes at once.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent: T must be a Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        static_assert(!HasSceneFields<T> || DeclaresSceneFields<T>,
                      "AddComponent: T inherits a field list but declares none of its own, so a copy would "
                      "drop T's fields; give T a SceneFields() built as FieldsOf<T>(Base::SceneFields(), ...)");
        component->m_Hooks = detail::HooksOf<T>();
        component->m_Class = &kClassOf<T>;
        Attach(std::move(component));
        return ref;
    }

    /// The first component that is a T and is not being destroyed, or nullptr.
    /// Answers are remembered per type until the object's components change, since
    /// a failed dynamic_cast walks the class hierarchy comparing type names, and
    /// hot paths (the interface's hit test, physics) ask the same object again and
    /// again for components it does not have.
    template <typename T>
    [[nodiscard]] T* GetComponent() const {
        const void* key = &detail::kLookupKey<T>;
        if (!m_TearingDown) {
            for (const Lookup& lookup : m_Lookups) {
                if (lookup.key != key) continue;
                if (!lookup.owner || !lookup.owner->IsDestroying()) return static_cast<T*>(lookup.found);
                break;  // the remembered component is on its way out: look again
            }
        }
        Component* owner = nullptr;
        T* found = nullptr;
        for (const auto& c : m_Components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) {
                owner = c.get();
                found = t;
                break;
            }
        }
        if (!m_TearingDown) Remember(key, owner, found);
        return found;
    }
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : m_Children) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectComponents<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->m_Parent) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }

    /// Calls the handlers of `message` on this object's behaviours.
    void SendMessage(std::string_view message) const;
    /// Calls the handlers of `message` on this object and every descendant (active ones only).
    void BroadcastMessage(std::string_view message) const;

    /// The path from the scene root ("Canvas/BottomBar/Map").
    [[nodiscard]] std::string Path() const;

    /// A number that changes whenever any object gains or loses a component, a
    /// child or a parent, and when a scene goes with all its objects. Lets code cache lookups up the hierarchy (a widget's
    /// parent rectangle, its canvas) and refresh them only when it changes.
    [[nodiscard]] static std::uint64_t HierarchyVersion() { return s_HierarchyVersion; }
    static void HierarchyChanged() { ++s_HierarchyVersion; }

    /// A number that changes whenever any object's active state in the hierarchy
    /// may have changed, any behaviour was switched on or off, added, removed or
    /// started, or drawing stopped or resumed: what decides whether a behaviour
    /// waiting for its Start can have it now, and which behaviours the frame runs.
    [[nodiscard]] static std::uint64_t ActivityVersion() { return s_ActivityVersion; }
    static void ActivityChanged() { ++s_ActivityVersion; }

private:
    friend class Scene;
    friend class Engine;
    friend class Transform;
    friend GameObject& Instantiate(const GameObject& original, GameObject* parent);

    void Attach(std::unique_ptr<Component> component);

    /// One remembered answer of GetComponent: the type asked for, the component that
    /// answered (nullptr: none had that type) and the answer as that type.
    struct Lookup {
        const void* key;
        Component* owner;
        void* found;
    };
    void Remember(const void* key, Component* owner, void* found) const {
        for (Lookup& lookup : m_Lookups) {
            if (lookup.key == key) {
                lookup.owner = owner;
                lookup.found = found;
                return;
            }
        }
        m_Lookups.push_back({key, owner, found});
    }
    /// Forgets every remembered answer; called whenever the component list changes.
    void ForgetLookups() const { m_Lookups.clear(); }
    /// Takes `object` out of `list`, which owns it (nullptr when it is not there).
    static std::unique_ptr<GameObject> TakeFrom(std::vector<std::unique_ptr<GameObject>>& list,
                                                const GameObject* object);
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void SetSceneRecursive(Scene* scene);
    template <typename T>
    void CollectComponents(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : m_Components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        }
        for (const auto& child : m_Children) child->CollectComponents<T>(out, includeInactive);
    }
    static std::unique_ptr<GameObject> CloneTree(const GameObject& original, Scene& scene,
                                                 Remapper& remap);
    static void RemapTree(GameObject& copy, Remapper& remap);

    /// A copy of a class with a field list: the engine's state and the listed
    /// fields; everything else starts as a fresh component's.
    template <typename T>
    static std::unique_ptr<Component> CloneByFields(const Component& c) {
        const auto& original = static_cast<const T&>(c);
        auto copy = std::make_unique<T>();
        Component& base = *copy;
        base.m_Class = c.m_Class;
        base.m_Hooks = c.m_Hooks;
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            static_cast<Behaviour&>(*copy).m_Enabled = original.enabled();
        }
        CopySceneFields(original, *copy);
        return copy;
    }
    template <typename T>
    static constexpr ComponentClass ClassOf() {
        ComponentClass type;
        if constexpr (DeclaresSceneFields<T>) {
            type.clone = &CloneByFields<T>;
            type.remapFields = [](Component& copy, const Remapper& remap) {
                RemapSceneFields(static_cast<T&>(copy), remap);
            };
            type.checkFields = [](const Component& c) {
                ReportUnsetSceneFields(ComponentTypeName(typeid(T)), c.name(),
                                       UnsetRequiredFields(static_cast<const T&>(c)));
            };
        } else if constexpr (std::is_copy_constructible_v<T>) {
            type.clone = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        return type;
    }
    /// One table per component class.
    template <typename T>
    static constexpr ComponentClass kClassOf = ClassOf<T>();

    void RefreshActive();
    /// Tells the engine when the object became active or inactive in the hierarchy.
    void NotifyActiveChange(bool wasActive);
    /// The list this object sits in: its parent's children or its scene's roots.
    [[nodiscard]] std::vector<std::unique_ptr<GameObject>>& Siblings() const;

    static inline std::uint64_t s_HierarchyVersion = 0;
    static inline std::uint64_t s_ActivityVersion = 0;
    static inline std::uint64_t s_TagVersion = 0;
    std::string m_Tag = "Untagged";
    Scene* m_Scene;
    GameObject* m_Parent = nullptr;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    std::vector<std::unique_ptr<GameObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    mutable std::vector<Lookup> m_Lookups;
    /// Set while the destructor releases the components: their own destructors may
    /// still ask for components, and no answer may be remembered then.
    bool m_TearingDown = false;
};

inline Transform* Transform::parent() const {
    return m_Owner->m_Parent ? &m_Owner->m_Parent->transform : nullptr;
}

/// A deep copy of `original` with its children and components, under `parent`
/// (nullptr: a root of the active scene). References into the copied subtree
/// point to the copies; others keep their targets. Subscriptions, scheduled
/// calls and routines are not copied. The copy wakes if it is active.
GameObject& Instantiate(const GameObject& original, GameObject* parent);

/// A copy of the component's object, returning the copy's component of the same kind.
template <typename T>
T& Instantiate(const T& original, GameObject* parent) {
    GameObject& copy = Instantiate(original.gameObject(), parent);
    // The copy's component with the same index is the copy of `original`.
    const auto& src = original.gameObject().components();
    for (std::size_t i = 0; i < src.size(); ++i) {
        if (src[i].get() == &original) return static_cast<T&>(*copy.components()[i]);
    }
    assert(false && "Instantiate: component not found on its own object");
    return *copy.GetComponent<T>();
}

/// Destroys the object (with its children) at the end of the frame. From now on it
/// receives no calls; its subscriptions, scheduled calls and routines end now.
void Destroy(GameObject& object);
/// Destroys one component at the end of the frame.
void Destroy(Component& component);

template <typename T>
T* Component::GetComponent() const {
    return m_GameObject->GetComponent<T>();
}

}  // namespace vs
