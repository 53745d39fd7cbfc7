#pragma once
// A scene owns its root objects. It is built by a scene builder while it is
// not yet loaded (nothing wakes while building), and wakes as a whole when the
// engine makes it the active scene.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"

namespace vs {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& name() const { return m_Name; }
    [[nodiscard]] Engine& engine() const { return m_Engine; }
    /// True once the scene is running: objects created from now on wake at once.
    [[nodiscard]] bool isLoaded() const { return m_Loaded; }

    /// A new active root object at the end of the roots.
    GameObject& CreateGameObject(std::string name);
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& roots() const { return m_Roots; }

    /// The object at `path` from the roots ("Canvas/BottomBar/Map"), active or not.
    [[nodiscard]] GameObject* Find(std::string_view path) const;

    /// The first component of kind T in the scene (depth first, roots in order).
    template <typename T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : m_Roots) {
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& root : m_Roots) root->CollectComponents<T>(out, includeInactive);
        return out;
    }

private:
    friend class Engine;
    friend class GameObject;
    friend GameObject& Instantiate(const GameObject& original, GameObject* parent);

    std::unique_ptr<GameObject> DetachRoot(GameObject* root);
    void AdoptRoot(std::unique_ptr<GameObject> root);

    Engine& m_Engine;
    std::string m_Name;
    bool m_Loaded = false;
    std::vector<std::unique_ptr<GameObject>> m_Roots;
};

}  // namespace vs
