/*
 * Turns the widget trees of the shown canvases into window quads and text blocks, drawn at once
 * through SDL or, while m_Into is set, listed as FramePieces. Begin filters and sorts the canvases
 * and looks for a covering image; DrawShown then walks each canvas depth first and passes its
 * graphics to the draw function for their kind. m_Scale and the two offsets are shared by the
 * conversions to window pixels, so they must be set for a canvas before anything on it is measured
 * or drawn. Begin keeps plain pointers to canvases and the cover, which must stay alive until
 * DrawShown returns.
 */
#include "platform/window/CanvasPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <SDL.h>

#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/PaintGeometry.h"
#include "platform/window/ScreenQuad.h"
#include "platform/window/SdlColor.h"
#include "platform/window/SpriteTextures.h"
#include "platform/window/TextRenderer.h"

namespace vs {

namespace {

// Stands in for the component list of an object without a Graphic, so the loop in DrawObject runs
// zero times. Being a named object, it can be bound by reference instead of being built at each
// visit.
const std::vector<std::unique_ptr<Component>> kNoComponents;

}  // namespace

// The clip in force at one level of the DrawObject recursion. Each level keeps its parent's Frame
// unchanged and so can put that clip back. `clip` counts only while `clipped` is true; a 0 by 0
// clip with `clipped` set is not the same as no clip.
struct CanvasPainter::Frame {
    bool clipped = false;
    SDL_Rect clip{};
};

// The renderer, sprites and text renderer are borrowed, so they must outlive the painter.
CanvasPainter::CanvasPainter(SDL_Renderer* renderer, SpriteTextures& sprites, TextRenderer& text)
    : m_Renderer(renderer), m_Sprites(sprites), m_Text(text) {}

// Uses whatever scale and offset were set last: with scale 0.5 and offset 100, canvas x 200 lands
// on pixel 200.
float CanvasPainter::ToScreenX(float canvasX) const { return canvasX * m_Scale + m_OffsetX; }
// Canvas y grows upward; SDL's grows downward from the top of the window.
float CanvasPainter::ToScreenY(float canvasY) const {
    // The offset is measured from the bottom, so it is added before the flip. In a window 1000
    // high with scale 0.5 and offset 20, canvas y 100 becomes 1000 - (50 + 20) = 930.
    return static_cast<float>(m_ScreenHeight) - (canvasY * m_Scale + m_OffsetY);
}

// Because y is flipped on the way, y0 of the result is the upper edge on screen; DrawText's row
// placement and the mask clip both count on that.
ScreenBox CanvasPainter::ScreenBounds(const Rect& local, const Affine2& toCanvas) const {
    return BoundsOf(local, [&](Vector2 p) {
        const Vector2 c = toCanvas.Apply(p);
        return Vector2{ToScreenX(c.x), ToScreenY(c.y)};
    });
}

// With no images given, no cover can be found, so each shown canvas is drawn from its first
// widget.
void CanvasPainter::Draw(const std::vector<Canvas*>& canvases, int screenWidth, int screenHeight) {
    Begin(canvases, {}, screenWidth, screenHeight);
    DrawShown();
}

// Also restarts the draw call count. DrawWorldTexts adds to that count without resetting it, so
// texts drawn before Begin are not in the total.
bool CanvasPainter::Begin(const std::vector<Canvas*>& canvases, const std::vector<Image*>& images, int screenWidth,
                          int screenHeight) {
    m_ScreenWidth = screenWidth;
    m_ScreenHeight = screenHeight;
    m_DrawCalls = 0;
    m_Shown.clear();
    for (Canvas* c : canvases) {
        if (c->isActiveAndEnabled()) m_Shown.push_back(c);
    }
    // The sort must be stable: canvases of equal sortingOrder keep their hierarchy order. Orders
    // 5, 0, 5 for A, B, C give B, A, C.
    std::stable_sort(m_Shown.begin(), m_Shown.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    // The last image drawn over the whole screen in opaque pixels: the images are in
    // hierarchy order, which within a canvas is the order they are drawn in.
    m_Cover = nullptr;
    m_CoverCanvas = 0;
    for (const Image* image : images) {
        std::size_t canvas = 0;
        if (!CoversScreen(*image, canvas)) continue;
        // The highest canvas wins, and within one canvas the later image, hence >= and not >.
        // Covers found in canvases 1, 1 and 0 leave the second one chosen.
        if (!m_Cover || canvas >= m_CoverCanvas) {
            m_Cover = image;
            m_CoverCanvas = canvas;
        }
    }
    return m_Cover != nullptr;
}

void CanvasPainter::DrawShown() {
    // Canvases below the cover's are skipped whole. With three canvases and the cover in number 1,
    // number 0 is not drawn, number 1 starts at the cover and number 2 is drawn in full.
    for (std::size_t i = m_Cover ? m_CoverCanvas : 0; i < m_Shown.size(); ++i) {
        // What the cover's canvas draws before the cover is hidden under it.
        m_SkipUntil = i == m_CoverCanvas ? m_Cover : nullptr;
        DrawCanvas(*m_Shown[i]);
    }
    // DrawObject clears this on meeting the cover; clearing it again keeps a pointer from
    // outliving the walk if the cover was not met.
    m_SkipUntil = nullptr;
    SetClip(nullptr);
}

// With nullptr the old m_Clip stays in place and only m_Clipped tells that it no longer applies.
// While pieces are being listed the renderer's clip is left alone, because each piece carries its
// own.
void CanvasPainter::SetClip(const SDL_Rect* clip) {
    m_Clipped = clip != nullptr;
    if (clip) m_Clip = *clip;
    if (!m_Into) SDL_RenderSetClipRect(m_Renderer, clip);
}

// A false answer costs only some hidden drawing, while a wrong true would drop visible widgets, so
// the tests lean towards false. `canvasIndex` is written only on success. The scale and offsets
// are overwritten on the way; DrawCanvas and DrawWorldTexts set them again before they draw.
bool CanvasPainter::CoversScreen(const Image& image, std::size_t& canvasIndex) {
    // Cheap tests first: most images are small, tinted, sliced or hidden.
    if (image.type != Image::Type::Simple || image.preserveAspect || image.color.a < 1.0f || image.sprite.empty()) {
        return false;
    }
    if (!image.isActiveAndEnabled()) return false;  // most are, in menus not shown: before the lookup
    const RectTransform& rt = image.rectTransform();
    if (rt.anchorMin().x > 0.0f || rt.anchorMin().y > 0.0f || rt.anchorMax().x < 1.0f || rt.anchorMax().y < 1.0f) return false;
    Canvas* canvas = rt.canvas();
    const auto shown = std::find(m_Shown.begin(), m_Shown.end(), canvas);
    // An image on no canvas, or on one that is not shown, stops here, so `canvas` can be
    // dereferenced below.
    if (shown == m_Shown.end()) return false;
    // A mask on the way clips it.
    for (const GameObject* o = &image.gameObject(); o; o = o->parent()) {
        const RectMask* mask = o->GetComponent<RectMask>();
        // A mask on the image's own object counts too, although DrawObject applies a mask only to
        // children; that merely gives up the shortcut.
        if (mask && mask->isActiveAndEnabled()) return false;
        // DrawCanvas starts each canvas unclipped, so masks above the canvas object do not reach
        // the image. One on the canvas object itself has been tested by now.
        if (o == &canvas->gameObject()) break;
    }
    const SpriteTextures::Entry& texture = m_Sprites.Get(image.sprite);
    if (!texture.texture || !texture.opaque) return false;
    const Letterbox fit = canvas->Fit({static_cast<float>(m_ScreenWidth), static_cast<float>(m_ScreenHeight)});
    m_Scale = fit.scale;
    m_OffsetX = fit.offset.x;
    m_OffsetY = fit.offset.y;
    // The quad is built with the same arguments as a Simple image gets in DrawImage, so the area
    // tested is the area that will be drawn.
    SDL_Rect area{};
    if (!OpaqueCopyArea(MakeQuad(texture, rt.rect(), {0, 0, 1, 1}, rt.LocalToCanvas(), image.color, true),
                        texture.pixelWidth, texture.pixelHeight, area)) {
        return false;
    }
    // The area may overhang the window but must reach all four edges. In a window 1000 wide, x -10
    // with width 1020 passes (right edge 1010), while x 1 fails.
    if (area.x > 0 || area.y > 0 || area.x + area.w < m_ScreenWidth || area.y + area.h < m_ScreenHeight) return false;
    canvasIndex = static_cast<std::size_t>(shown - m_Shown.begin());
    return true;
}

void CanvasPainter::DrawWorldTexts(const std::vector<Text*>& texts, const Affine2& worldToScreen, int screenWidth,
                                   int screenHeight) {
    m_ScreenWidth = screenWidth;
    m_ScreenHeight = screenHeight;
    // Window pixels stand in for canvas units here.
    m_Scale = 1.0f;
    // With scale 1 and no offsets, ToScreenX leaves x as it is and ToScreenY only flips: y 100 in
    // a window 800 high becomes 700.
    m_OffsetX = 0.0f;
    m_OffsetY = 0.0f;
    SetClip(nullptr);
    for (const Text* text : texts) {
        // Texts on a canvas are left to DrawObject; taking them here as well would draw them
        // twice.
        if (!text->isActiveAndEnabled() || text->rectTransform().canvas()) continue;
        DrawText(*text, worldToScreen * ObjectToWorld(text->transform()));
    }
}

void CanvasPainter::DrawCanvas(Canvas& canvas) {
    const Letterbox fit = canvas.Fit({static_cast<float>(m_ScreenWidth), static_cast<float>(m_ScreenHeight)});
    m_Scale = fit.scale;
    m_OffsetX = fit.offset.x;
    m_OffsetY = fit.offset.y;
    m_Visible = SDL_Rect{0, 0, m_ScreenWidth, m_ScreenHeight};
    // The walk starts without a clip, so a canvas nested in another one is not cut by the masks
    // around it.
    SetClip(nullptr);
    DrawObject(canvas.gameObject(), Frame{});
}

// Draws the object's own graphics, then applies its mask, then visits the children, so a mask
// clips the children but not the graphic beside it. An inactive object ends its whole branch. An
// object without a RectTransform draws nothing itself, yet its children are still visited. On
// return the clip is the one found on entry.
void CanvasPainter::DrawObject(GameObject& object, const Frame& frame) {
    if (!object.activeInHierarchy()) return;
    Affine2 toCanvas;
    RectTransform* rt = object.GetComponent<RectTransform>();
    if (rt) {
        toCanvas = rt->LocalToCanvas();
        // Most objects of a canvas only hold others: one remembered lookup passes them.
        for (const auto& component : object.GetComponent<Graphic>() ? object.components() : kNoComponents) {
            auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || !graphic->isActiveAndEnabled()) continue;
            // Being a member and not a parameter, the skip carries on across children and siblings
            // until the cover turns up; the cover itself is then drawn, as is what follows it.
            // Masks are still applied while skipping, so the clip is right when drawing begins.
            if (m_SkipUntil) {
                if (graphic != m_SkipUntil) continue;
                m_SkipUntil = nullptr;
            }
            if (auto* image = dynamic_cast<const Image*>(graphic)) DrawImage(*image, toCanvas);
            else if (auto* raw = dynamic_cast<const RawImage*>(graphic)) DrawRawImage(*raw, toCanvas);
            else if (auto* text = dynamic_cast<const Text*>(graphic)) DrawText(*text, toCanvas);
        }
    }

    Frame inner = frame;
    if (auto* mask = object.GetComponent<RectMask>(); rt && mask && mask->isActiveAndEnabled()) {
        const ScreenBox box = ScreenBounds(rt->rect(), toCanvas);
        // Rounded outwards so that partly covered pixels stay visible: x0 10.4 and x1 20.2 give x
        // 10 and width ceil(20.2 - 10) = 11.
        SDL_Rect clip{static_cast<int>(std::floor(box.x0)), static_cast<int>(std::floor(box.y0)),
                      static_cast<int>(std::ceil(box.x1 - std::floor(box.x0))),
                      static_cast<int>(std::ceil(box.y1 - std::floor(box.y0)))};
        if (frame.clipped) {
            SDL_Rect both{};
            // Nested masks can only narrow the clip. When two do not meet, the result is set to an
            // empty rectangle, whatever the call left in `both`.
            if (!SDL_IntersectRect(&clip, &frame.clip, &both)) both = SDL_Rect{0, 0, 0, 0};
            clip = both;
        }
        inner.clipped = true;
        inner.clip = clip;
        SetClip(&inner.clip);
        m_Visible = inner.clip;
    }
    for (const auto& child : object.children()) {
        // A canvas inside this one is drawn in its own sortingOrder turn.
        if (child->GetComponent<Canvas>()) continue;
        DrawObject(*child, inner);
    }
    // Restores only if this object changed the clip; a mask whose intersection equals the parent's
    // clip has nothing to undo.
    if (inner.clipped != frame.clipped || (inner.clipped && !SDL_RectEquals(&inner.clip, &frame.clip))) {
        SetClip(frame.clipped ? &frame.clip : nullptr);
        m_Visible = frame.clipped ? frame.clip : SDL_Rect{0, 0, m_ScreenWidth, m_ScreenHeight};
    }
}

// Corners and texture fractions are listed in the same order around the rectangle and must stay
// paired. Each corner is transformed by itself, so a rotated widget keeps its shape instead of
// becoming its bounding box.
ScreenQuad CanvasPainter::MakeQuad(const SpriteTextures::Entry& texture, Rect local, Rect uv, const Affine2& toCanvas,
                                   const Color& color, bool lone) const {
    const Vector2 corners[4] = {local.min(), {local.xMax(), local.yMin()}, local.max(), {local.xMin(), local.yMax()}};
    const float us[4] = {uv.xMin(), uv.xMax(), uv.xMax(), uv.xMin()};
    const float vs[4] = {uv.yMin(), uv.yMin(), uv.yMax(), uv.yMax()};
    ScreenQuad quad;
    quad.tint = ToSdlColor(color);
    quad.snapToTexture = lone;
    quad.opaque = texture.opaque;
    for (int i = 0; i < 4; ++i) {
        const Vector2 c = toCanvas.Apply(corners[i]);
        quad.corners[i] = {ToScreenX(c.x), ToScreenY(c.y)};
        quad.uv[i] = {us[i], 1.0f - vs[i]};  // texture rows run downward
    }
    return quad;
}

void CanvasPainter::Quad(const SpriteTextures::Entry& texture, Rect local, Rect uv, const Affine2& toCanvas,
                         const Color& color, bool lone, bool layerable) {
    // Besides invisible widgets, this drops the empty cells that a nine-sliced image produces when
    // its borders use up the whole width or height.
    if (local.width <= 0.0f || local.height <= 0.0f || color.a <= 0.0f) return;
    const ScreenQuad quad = MakeQuad(texture, local, uv, toCanvas, color, lone);
    if (m_Into) {
        FramePiece piece = MakeFramePiece(texture.texture, texture.pixelWidth, texture.pixelHeight, quad, false,
                                          m_Clipped ? &m_Clip : nullptr);
        piece.layerable = layerable;
        m_Into->push_back(std::move(piece));
        ++m_DrawCalls;
        return;
    }
    // Counted only when the call reports a draw, whereas a listed piece is counted as soon as it
    // is added.
    if (DrawScreenQuad(m_Renderer, texture.texture, texture.pixelWidth, texture.pixelHeight, quad, m_Visible, &m_Sprites)) {
        ++m_DrawCalls;
    }
}

void CanvasPainter::DrawImage(const Image& image, const Affine2& toCanvas) {
    Rect local = image.rectTransform().rect();
    // Without a sprite the image is a plain rectangle in its colour (fills still apply).
    SpriteTextures::Entry sprite{nullptr, 0, 0, local.width, local.height};
    if (!image.sprite.empty()) {
        sprite = m_Sprites.Get(image.sprite);
        // A sprite that is named but has no texture shows nothing, unlike an empty name, which
        // gives the flat rectangle.
        if (!sprite.texture) return;
    }
    // Takes the smaller of the two ratios and centres the result. A 50 x 50 sprite in a 200 x 100
    // rectangle gets fit 2, becomes 100 x 100 and moves 50 to the right.
    if (image.preserveAspect && sprite.width > 0 && sprite.height > 0) {
        const float fit = std::min(local.width / sprite.width, local.height / sprite.height);
        const float w = sprite.width * fit, h = sprite.height * fit;
        local = {local.x + (local.width - w) * 0.5f, local.y + (local.height - h) * 0.5f, w, h};
    }
    switch (image.type) {
        case Image::Type::Simple:
        case Image::Type::Tiled:
            Quad(sprite, local, {0, 0, 1, 1}, toCanvas, image.color, true);
            return;
        case Image::Type::Sliced: {
            // A flat colour has no frame to preserve, so one quad replaces the nine.
            if (!sprite.texture) {
                Quad({}, local, {0, 0, 1, 1}, toCanvas, image.color, false);
                return;
            }
            // The catalogue has no slice borders: the outer quarter of the shorter side is the frame.
            const float border = std::min(sprite.width, sprite.height) * 0.25f;
            // Capped at half the side so that opposite borders cannot cross. An 80 x 120 sprite
            // has border 20; in a rectangle 30 wide bx becomes 15 and the middle column vanishes.
            // The texture fractions stay at 20 / 80 = 0.25 and 20 / 120, so the frame is then
            // squeezed, not cut.
            const float bx = std::min(border, local.width * 0.5f);
            const float by = std::min(border, local.height * 0.5f);
            const float ux = border / sprite.width, vy = border / sprite.height;
            const float xs[4] = {local.xMin(), local.xMin() + bx, local.xMax() - bx, local.xMax()};
            const float ys[4] = {local.yMin(), local.yMin() + by, local.yMax() - by, local.yMax()};
            const float us[4] = {0.0f, ux, 1.0f - ux, 1.0f};
            const float vv[4] = {0.0f, vy, 1.0f - vy, 1.0f};
            for (int j = 0; j < 3; ++j) {
                for (int i = 0; i < 3; ++i) {
                    // Each cell is only part of the picture, so `lone` is false and it is not
                    // snapped to the texture's size.
                    Quad(sprite,
                         {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                         {us[i], vv[j], us[i + 1] - us[i], vv[j + 1] - vv[j]}, toCanvas, image.color, false);
                }
            }
            return;
        }
        case Image::Type::Filled: {
            const float f = image.fillAmount();
            if (f <= 0.0f) return;
            if (image.fillMethod == Image::FillMethod::Radial360) {
                RadialFill(sprite.texture, local, image, toCanvas);
                return;
            }
            // Rectangle and texture part shrink together, so the picture is cut off and not
            // squeezed. At fill 0.25 from the right, a rectangle 200 wide leaves its last 50
            // units, showing the texture from 0.75 to 1.
            Rect part = local;
            Rect uv{0, 0, 1, 1};
            const bool horizontal = image.fillMethod == Image::FillMethod::Horizontal;
            // An origin that does not belong to the fill's axis counts as the near side: a
            // horizontal fill with origin Top starts at the left.
            const bool fromFar = horizontal ? image.fillOrigin == Image::FillOrigin::Right
                                            : image.fillOrigin == Image::FillOrigin::Top;
            if (horizontal) {
                part.width = local.width * f;
                uv.width = f;
                if (fromFar) {
                    part.x = local.xMax() - part.width;
                    uv.x = 1.0f - f;
                }
            } else {
                part.height = local.height * f;
                uv.height = f;
                if (fromFar) {
                    part.y = local.yMax() - part.height;
                    uv.y = 1.0f - f;
                }
            }
            Quad(sprite, part, uv, toCanvas, image.color, false);
            return;
        }
    }
}

void CanvasPainter::RadialFill(SDL_Texture* texture, Rect local, const Image& image, const Affine2& toCanvas) {
    // A fan from the centre over fillAmount of a turn, starting at the origin's side.
    static constexpr float kPi = 3.14159265f;
    float start = -kPi / 2;  // bottom
    if (image.fillOrigin == Image::FillOrigin::Right) start = 0.0f;
    if (image.fillOrigin == Image::FillOrigin::Top) start = kPi / 2;
    if (image.fillOrigin == Image::FillOrigin::Left) start = kPi;
    // Angles grow counterclockwise because y points up here, so a clockwise fill sweeps
    // negatively. A quarter fill clockwise from the top runs from 90 degrees down to 0, the right
    // side.
    const float sweep = 2.0f * kPi * image.fillAmount() * (image.fillClockwise ? -1.0f : 1.0f);
    // A full turn gets 64 segments and a quarter 16; a tiny fill still gets 2.
    const int steps = std::max(2, static_cast<int>(std::ceil(64.0f * image.fillAmount())));
    const Vector2 centre = local.center();
    const float hw = local.width * 0.5f, hh = local.height * 0.5f;
    const SDL_Color tint = ToSdlColor(image.color);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    const auto add = [&](Vector2 p) {
        const Vector2 c = toCanvas.Apply(p);
        const float u = (p.x - local.x) / local.width, vv = (p.y - local.y) / local.height;
        v.push_back(SDL_Vertex{{ToScreenX(c.x), ToScreenY(c.y)}, tint, {u, 1.0f - vv}});
    };
    add(centre);
    for (int i = 0; i <= steps; ++i) {
        const float a = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
        const float dx = std::cos(a), dy = std::sin(a);
        const float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f,
                                 std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f);
        add({centre.x + dx * t, centre.y + dy * t});
        // Vertex 0 is the centre and rim point i is vertex i + 1, so each triangle joins the
        // centre to the previous and the current rim point; the first rim point has no previous
        // one.
        if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
    }
    ++m_DrawCalls;
    if (!m_Into) {
        SDL_RenderGeometry(m_Renderer, texture, v.data(), static_cast<int>(v.size()), idx.data(),
                           static_cast<int>(idx.size()));
        return;
    }
    FramePiece piece;
    piece.layerable = false;
    piece.clipped = m_Clipped;
    piece.clip = m_Clip;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const SDL_Vertex& vertex : v) {
        x0 = std::min(x0, vertex.position.x);
        y0 = std::min(y0, vertex.position.y);
        x1 = std::max(x1, vertex.position.x);
        y1 = std::max(y1, vertex.position.y);
    }
    // Whole pixels and one more each way: the triangles may touch the pixels their edges cross.
    piece.reach = SDL_Rect{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                           static_cast<int>(std::ceil(x1) - std::floor(x0)) + 2,
                           static_cast<int>(std::ceil(y1) - std::floor(y0)) + 2};
    // The piece runs after this function has returned, so it takes over the vertices and indices;
    // the bounds above must be read before that move. The renderer and texture are plain pointers
    // and must live until the piece is drawn.
    piece.custom = [renderer = m_Renderer, texture, v = std::move(v), idx = std::move(idx)] {
        SDL_RenderGeometry(renderer, texture, v.data(), static_cast<int>(v.size()), idx.data(),
                           static_cast<int>(idx.size()));
    };
    m_Into->push_back(std::move(piece));
}

// An empty texture name gives a flat rectangle in the image's colour.
void CanvasPainter::DrawRawImage(const RawImage& image, const Affine2& toCanvas) {
    SDL_Texture* texture = nullptr;
    if (!image.texture.empty()) {
        auto it = m_RawTextures.find(image.texture);
        if (it == m_RawTextures.end()) return;  // not made yet: nothing rather than a white box
        texture = it->second;
    }
    SpriteTextures::Entry entry;
    entry.texture = texture;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &entry.pixelWidth, &entry.pixelHeight);
    // A raw image's texture may be replaced under the same name: never in the still layer.
    Quad(entry, image.rectTransform().rect(), image.uvRect, toCanvas, image.color, true, false);
}

void CanvasPainter::DrawText(const Text& text, const Affine2& toCanvas) {
    if (text.text.empty() || text.color.a <= 0.0f) return;
    const Rect local = text.rectTransform().rect();
    // Text is set upright at the widget's scale; its box is the rectangle's screen bounds.
    const ScreenBox box = ScreenBounds(local, toCanvas);
    const float boxW = box.width(), boxH = box.height();
    // The square root of the area scale, which rotation and mirroring leave unchanged. Scales of 2
    // by 2 give 2, and so do 1 by 4.
    const float widgetScale = std::sqrt(std::fabs(toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c));
    const float pxPerUnit = m_Scale * widgetScale;
    if (pxPerUnit <= 0.0f) return;

    // The alignment value is read as a three by three grid: 5 gives column 2 and row 1.
    const int column = static_cast<int>(text.alignment) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(text.alignment) / 3;     // 0 upper, 1 middle, 2 lower
    TextLook look;
    look.color = text.color;
    look.style = text.bold ? FontStyle::Bold : FontStyle::Normal;
    look.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * pxPerUnit)));
    look.lineAlign = column;
    // Best fit only reacts to text that is too large, measured before any wrap width is set. A 300
    // x 40 text in a 150 x 50 box shrinks by min(0.5, 1.25), so 40 pixels become 20. The minimum
    // size takes precedence, so the text may still overhang.
    if (text.bestFit) {
        int w = 0, h = 0;
        m_Text.Measure(text.text, look, w, h);
        if (w > 0 && h > 0 && (static_cast<float>(w) > boxW || static_cast<float>(h) > boxH)) {
            const float shrink = std::min(boxW / static_cast<float>(w), boxH / static_cast<float>(h));
            const int minPx = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.minFontSize) * pxPerUnit)));
            look.pixelSize = std::max(minPx, static_cast<int>(std::floor(static_cast<float>(look.pixelSize) * shrink)));
        }
    }
    if (text.wrap) {
        // Measured afresh because best fit may have changed the pixel size. Text up to one pixel
        // wider than the box is left unwrapped.
        int w = 0, h = 0;
        m_Text.Measure(text.text, look, w, h);
        if (static_cast<float>(w) > boxW + 1.0f) look.wrapWidth = std::max(1, static_cast<int>(boxW));
    }
    const TextBlock& block = m_Text.Layout(text.text, look, reinterpret_cast<std::uintptr_t>(&text));
    const float bw = static_cast<float>(block.width), bh = static_cast<float>(block.height);
    // A block larger than its box overhangs away from the aligned side, or equally on both when
    // centred: 140 wide in a box of 100 starts 20 pixels before it.
    const float x = column == 0 ? box.x0 : column == 1 ? box.x0 + (boxW - bw) * 0.5f : box.x1 - bw;
    const float y = row == 0 ? box.y0 : row == 1 ? box.y0 + (boxH - bh) * 0.5f : box.y1 - bh;
    // Both paths round to whole pixels in the same way, so a label sits at the same place whether
    // it is listed or drawn at once.
    if (m_Into) {
        m_Text.List(block, std::round(x), std::round(y), *m_Into, m_Clipped ? &m_Clip : nullptr);
    } else {
        m_Text.Draw(block, std::round(x), std::round(y));
    }
    ++m_DrawCalls;
}

}  // namespace vs
