#pragma once
// A weak handle to a component seen through one of its interfaces. The hub
// reaches the stage's units (shaft, elevator and warehouse controllers) through
// interfaces it defines itself; the components that implement them live in
// folders that depend on core, so core can never name their classes. The
// handle reads empty once the component is destroyed.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace vs {

template <typename Interface>
class UnitRef {
public:
    UnitRef() = default;
    UnitRef(std::nullptr_t) {}
    /// A handle to `component` when it implements Interface; empty otherwise.
    explicit UnitRef(Component* component) { Reset(component); }

    void Reset(Component* component = nullptr) {
        m_Interface = component ? dynamic_cast<Interface*>(component) : nullptr;
        m_Component.Reset(m_Interface ? component : nullptr);
    }

    /// The interface, or nullptr once the component is gone.
    [[nodiscard]] Interface* Get() const { return m_Component ? m_Interface : nullptr; }
    /// The component behind the interface, or nullptr.
    [[nodiscard]] Component* component() const { return m_Component.Get(); }
    [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }
    Interface* operator->() const {
        Interface* target = Get();
        assert(target && "UnitRef: dereferenced an empty or expired handle");
        return target;
    }
    bool operator==(const UnitRef& o) const { return Get() == o.Get(); }

    /// Lets Instantiate point a copied handle at the copy of its component.
    void RemapWith(const Remapper& remap) {
        Ref<Component> target(component());
        remap(target);
        Reset(target.Get());
    }

private:
    Ref<Component> m_Component;
    Interface* m_Interface = nullptr;
};

/// The first component on `object` or below it (inactive ones included) that
/// implements Interface.
template <typename Interface>
[[nodiscard]] UnitRef<Interface> FindUnit(const GameObject& object) {
    return UnitRef<Interface>(dynamic_cast<Component*>(object.GetComponentInChildren<Interface>(true)));
}

}  // namespace vs
