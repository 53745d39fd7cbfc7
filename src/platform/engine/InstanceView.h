#pragma once
// The class-wide instance of a component kind, as the game's rules name it
// (`GameManager::Instance`, `SkillsManager::instance`, ...): read like a weak
// handle from anywhere, assigned from nowhere. `Find` says where the instance
// really lives (the seam the component installed itself in, the stage's unit
// registry, the class's own private handle), so there is one mechanism behind
// each name, not a second one that any code could overwrite.
//
//     class SkillsManager : public Behaviour, public ISkills {
//     public:
//         static SkillsManager* Installed();
//         static constexpr InstanceView<SkillsManager, &SkillsManager::Installed> instance{};
//     };

#include <cassert>

namespace vs {

template <typename T, T* (*Find)()>
class InstanceView {
public:
    /// The live instance, or nullptr.
    [[nodiscard]] T* Get() const { return Find(); }
    [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* target = Get();
        assert(target && "InstanceView: no live instance");
        return target;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const T* other) const { return Get() == other; }
};

}  // namespace vs
