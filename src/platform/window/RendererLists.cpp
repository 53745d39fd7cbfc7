#include "platform/window/RendererLists.h"

#include "platform/engine/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace vs {

void RendererLists::Refresh(const std::vector<const Scene*>& scenes) {
    const std::uint64_t version = GameObject::HierarchyVersion();
    if (m_Valid && version == m_Version && scenes == m_Scenes) return;
    m_Valid = true;
    m_Version = version;
    m_Scenes = scenes;
    ++m_Rebuilds;
    m_Sprites.clear();
    m_Canvases.clear();
    m_Texts.clear();
    for (const Scene* scene : scenes) {
        // Inactive ones too: switching an object on or off changes no list.
        for (SpriteRenderer* r : scene->FindObjectsOfType<SpriteRenderer>(true)) m_Sprites.push_back(r);
        for (Canvas* c : scene->FindObjectsOfType<Canvas>(true)) m_Canvases.push_back(c);
        for (Text* t : scene->FindObjectsOfType<Text>(true)) m_Texts.push_back(t);
    }
}

}  // namespace vs
