#pragma once
// The base of everything that one owner holds and others only refer to (scene
// objects, components, the stage's unit models), and the weak handle through
// which the others refer to it.

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace vs {

/// Base of GameObject, Component and the unit models. Gives each instance a
/// liveness token so that weak handles can tell when it is gone.
class Object {
public:
    Object() : m_Alive(std::make_shared<char>(0)) {}
    /// Copies get a fresh identity: handles to the original never see the copy.
    Object(const Object&) : m_Alive(std::make_shared<char>(0)) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// True from Destroy() on: the object gets no further calls.
    [[nodiscard]] bool IsDestroying() const { return m_Destroying; }

protected:
    /// Ends every weak handle to this instance (called at its real destruction).
    void Expire() { m_Alive.reset(); }

private:
    template <typename T>
    friend class Ref;
    friend class Scene;
    friend class GameObject;
    friend class Engine;
    std::shared_ptr<char> m_Alive;
    bool m_Destroying = false;
};

/// A weak handle: reads as empty once its target has been destroyed.
/// Use it for every reference that can outlive its target.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    void Reset(T* target = nullptr) {
        m_Ptr = target;
        m_Object = target ? static_cast<const Object*>(target) : nullptr;
        m_Alive = m_Object ? std::weak_ptr<char>(m_Object->m_Alive) : std::weak_ptr<char>();
    }

    /// The target seen as an Object (nullptr when empty or expired). Works where T
    /// is only declared, so that copies can remap handles to incomplete types.
    [[nodiscard]] const Object* object() const { return m_Alive.expired() ? nullptr : m_Object; }

    /// Points this handle at `copy`, which must be an object of the same most-derived
    /// type as the current target: the T part sits at the same offset in both.
    void RetargetToCopy(const Object* copy) {
        const Object* original = object();
        if (!original || !copy) return;
        const auto offset = reinterpret_cast<const char*>(m_Ptr) - reinterpret_cast<const char*>(original);
        m_Ptr = reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(copy) + offset));
        m_Object = copy;
        m_Alive = copy->m_Alive;
    }

    /// The target, or nullptr once it is destroyed.
    [[nodiscard]] T* Get() const { return m_Alive.expired() ? nullptr : m_Ptr; }
    [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* target = Get();
        assert(target && "Ref: dereferenced an empty or expired handle");
        return target;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    /// Whether this handle points at what `owner` holds.
    template <typename U>
    bool operator==(const std::unique_ptr<U>& owner) const {
        return Get() == owner.get();
    }

private:
    T* m_Ptr = nullptr;
    const Object* m_Object = nullptr;
    std::weak_ptr<char> m_Alive;
};

}  // namespace vs
