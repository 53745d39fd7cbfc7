/*
 * Keeps the list of root objects through which a scene owns its hierarchy, and looks objects up by
 * path from those roots.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Engine.h"

namespace vs {

Scene::Scene(Engine& engine, std::string name) : m_Engine(engine), m_Name(std::move(name)) {}

// Its objects go with it: lists kept of them (a renderer's) must be found again.
Scene::~Scene() { GameObject::HierarchyChanged(); }

GameObject& Scene::CreateGameObject(std::string name) {
    GameObject::HierarchyChanged();
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    m_Roots.push_back(std::move(object));
    return ref;
}

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : m_Roots) {
        if (root->name == first && !root->IsDestroying()) {
            // Only the first live root with a matching name is searched: "Canvas/Map" passes "Map"
            // to the first "Canvas", and a miss there returns null without trying a second
            // "Canvas".
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* root) { return GameObject::TakeFrom(m_Roots, root); }

void Scene::AdoptRoot(std::unique_ptr<GameObject> root) {
    GameObject::HierarchyChanged();
    // A root has no parent, and its whole subtree must name this scene before the list takes
    // ownership.
    root->m_Parent = nullptr;
    root->SetSceneRecursive(this);
    m_Roots.push_back(std::move(root));
}

}  // namespace vs
