#include "platform/window/RendererLists.h"

#include <typeindex>
#include <unordered_map>

#include "platform/engine/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vs {

namespace {

enum Kind : std::uint8_t { kNone = 0, kSprite = 1, kCanvas = 2, kText = 4, kImage = 8 };

/// Which of the lists a component of this class belongs in. Asked once per class:
/// a rebuild meets tens of thousands of components, and three failed casts on each
/// cost milliseconds where one lookup by class costs a fraction.
std::uint8_t KindOf(const Component& component) {
    static std::unordered_map<std::type_index, std::uint8_t> kinds;
    const std::type_index type(typeid(component));
    if (auto it = kinds.find(type); it != kinds.end()) return it->second;
    std::uint8_t kind = kNone;
    if (dynamic_cast<const SpriteRenderer*>(&component)) kind |= kSprite;
    if (dynamic_cast<const Canvas*>(&component)) kind |= kCanvas;
    if (dynamic_cast<const Text*>(&component)) kind |= kText;
    if (dynamic_cast<const Image*>(&component)) kind |= kImage;
    kinds.emplace(type, kind);
    return kind;
}

}  // namespace

void RendererLists::Collect(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (c->IsDestroying()) continue;
        const std::uint8_t kind = KindOf(*c);
        if (kind == kNone) continue;
        if (kind & kSprite) m_Sprites.push_back(dynamic_cast<SpriteRenderer*>(c.get()));
        if (kind & kCanvas) m_Canvases.push_back(dynamic_cast<Canvas*>(c.get()));
        if (kind & kText) m_Texts.push_back(dynamic_cast<Text*>(c.get()));
        if (kind & kImage) m_Images.push_back(dynamic_cast<Image*>(c.get()));
    }
    for (const auto& child : object.children()) Collect(*child);
}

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
    m_Images.clear();
    // Inactive ones too: switching an object on or off changes no list. One walk of
    // each scene fills the lists in hierarchy order.
    for (const Scene* scene : scenes) {
        for (const auto& root : scene->roots()) Collect(*root);
    }
}

}  // namespace vs
