#pragma once
// A picture of the game's art: an SVG file under assets/sprites/, named by its
// path without extension ("characters/miner_run_0"). The engine knows its size
// and pivot; the window front end rasterises and draws it.

#include <memory>
#include <string>

#include "platform/math/Vector.h"

namespace vs {

class Sprite {
public:
    /// Art is drawn at the 1080 x 1920 reference: 100 pixels make one scene unit.
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    Sprite(std::string path, Vector2 pixelSize, Vector2 pivot, float pixelsPerUnit = kDefaultPixelsPerUnit)
        : m_Path(std::move(path)), m_PixelSize(pixelSize), m_Pivot(pivot), m_PixelsPerUnit(pixelsPerUnit) {}

    /// The name below assets/sprites without extension.
    [[nodiscard]] const std::string& path() const { return m_Path; }
    /// The picture's size in reference pixels (the SVG's width and height).
    [[nodiscard]] Vector2 pixelSize() const { return m_PixelSize; }
    /// The point the object's position marks, as fractions of the size from the
    /// bottom left ((0.5, 0.5) is the centre, (0.5, 0) the bottom centre).
    [[nodiscard]] Vector2 pivot() const { return m_Pivot; }
    [[nodiscard]] float pixelsPerUnit() const { return m_PixelsPerUnit; }
    /// The size in scene units.
    [[nodiscard]] Vector2 size() const { return m_PixelSize * (1.0f / m_PixelsPerUnit); }

private:
    std::string m_Path;
    Vector2 m_PixelSize;
    Vector2 m_Pivot;
    float m_PixelsPerUnit;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace vs
