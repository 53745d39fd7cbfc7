#pragma once
// The components a frame draws, found once rather than searched for on every
// frame: a search walks every object of the scenes and tries a dynamic_cast on
// each of their components. The lists hold every sprite renderer, canvas and
// text and image of the scenes, active or not, in hierarchy order (the order a search
// gives), and are found again only when the hierarchy changed (an object or
// component came or went, or moved; see GameObject::HierarchyVersion) or other
// scenes are drawn. Whether each one is shown is the caller's to ask every frame.

#include <cstdint>
#include <vector>

namespace vs {

class Scene;
class GameObject;
class SpriteRenderer;
class Canvas;
class Text;
class Image;

class RendererLists {
public:
    /// Brings the lists up to date for `scenes` (in drawing order).
    void Refresh(const std::vector<const Scene*>& scenes);

    /// Every sprite renderer of the scenes, in hierarchy order, valid until the next Refresh.
    [[nodiscard]] const std::vector<SpriteRenderer*>& sprites() const { return m_Sprites; }
    /// Every canvas, as sprites() holds the sprite renderers.
    [[nodiscard]] const std::vector<Canvas*>& canvases() const { return m_Canvases; }
    /// Every text, on a canvas or standing in the stage, as sprites() holds the sprite renderers.
    [[nodiscard]] const std::vector<Text*>& texts() const { return m_Texts; }
    /// Every image on a canvas, as sprites() holds the sprite renderers.
    [[nodiscard]] const std::vector<Image*>& images() const { return m_Images; }
    /// How many times the lists were found again (for tests and the profile).
    [[nodiscard]] int rebuilds() const { return m_Rebuilds; }

private:
    /// Adds the components of `object` and its descendants to the lists.
    void Collect(const GameObject& object);

    std::vector<const Scene*> m_Scenes;
    std::uint64_t m_Version = 0;
    bool m_Valid = false;
    int m_Rebuilds = 0;
    std::vector<SpriteRenderer*> m_Sprites;
    std::vector<Canvas*> m_Canvases;
    std::vector<Text*> m_Texts;
    std::vector<Image*> m_Images;
};

}  // namespace vs
