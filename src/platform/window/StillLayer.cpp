/*
 * Paints a frame's pieces over its backdrop, keeping those that have held still in one texture, so
 * that together they cost a single copy. Paint first asks MatchLayer whether the kept layer still
 * fits the frame; if not, ChooseStill picks pieces by the counts Remember took from earlier
 * frames, and Redraw makes a new layer when they cover enough of the view. MatchLayer and
 * ChooseStill both leave their answer in m_InLayer, indexed like the frame's pieces, for the later
 * steps to read.
 */
#include "platform/window/StillLayer.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace vs {

namespace {

/// The pixels of `rect` inside `visible`.
long long AreaWithin(const SDL_Rect& rect, const SDL_Rect& visible) {
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&rect, &visible, &inside)) return 0;
    return static_cast<long long>(inside.w) * inside.h;
}

// The colour counts only when there is a fill, and its alpha not at all, since FillBackdrop writes
// 255 whatever it is.
bool SameBackdrop(const WorldBackdrop& a, const WorldBackdrop& b) {
    return SDL_RectEquals(&a.visible, &b.visible) && a.fill == b.fill && a.textures == b.textures &&
           (!a.fill || (a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b));
}

}  // namespace

// With SDL_PIXELFORMAT_UNKNOWN as the format no layer is made and Paint draws each piece directly.
StillLayer::StillLayer(SDL_Renderer* renderer, std::uint32_t format, TextureStretcher* stretcher)
    : m_Renderer(renderer), m_Stretcher(stretcher), m_Format(format) {}

// Must run while the renderer is alive: SDL frees a renderer's textures along with it.
StillLayer::~StillLayer() {
    if (m_Texture) SDL_DestroyTexture(m_Texture);
}

// Skips the SDL call when the clip is already in place. Code that sets the clip or the render
// target itself must clear m_ClipKnown, or the next piece may be drawn with the wrong clip.
void StillLayer::ClipTo(const FramePiece& piece) {
    if (m_ClipKnown && m_Clipped == piece.clipped && (!piece.clipped || SDL_RectEquals(&m_Clip, &piece.clip))) return;
    SDL_RenderSetClipRect(m_Renderer, piece.clipped ? &piece.clip : nullptr);
    m_ClipKnown = true;
    m_Clipped = piece.clipped;
    m_Clip = piece.clip;
}

void StillLayer::FillBackdrop(const WorldBackdrop& backdrop) {
    if (!backdrop.fill) return;
    SDL_RenderSetClipRect(m_Renderer, nullptr);  // the fill is the visible rectangle itself
    m_ClipKnown = false;
    // The background is opaque: written straight, not blended pixel by pixel over what was there.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(m_Renderer, &blend);
    SDL_SetRenderDrawColor(m_Renderer, backdrop.color.r, backdrop.color.g, backdrop.color.b, 255);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(m_Renderer, &backdrop.visible);
    SDL_SetRenderDrawBlendMode(m_Renderer, blend);
}

// The held pieces must all turn up in the frame in their old order, with others allowed between
// them: held A, B fits a frame A, X, B as long as X does not touch B.
bool StillLayer::MatchLayer(const WorldBackdrop& backdrop, const std::vector<FramePiece>& pieces) {
    if (!m_Texture || m_Held.empty() || !SameBackdrop(backdrop, m_Backdrop)) return false;
    m_InLayer.assign(pieces.size(), false);
    m_Changing.clear();
    std::size_t next = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (next < m_Held.size() && pieces[i].layerable && pieces[i].SameAs(m_Held[next])) {
            // The layer is copied before the rest is drawn, so a changing piece that belongs
            // beneath this one would end up on top of it.
            for (const SDL_Rect& changing : m_Changing) {
                if (Touches(changing, pieces[i].reach)) return false;
            }
            m_InLayer[i] = true;
            ++next;
        } else {
            m_Changing.push_back(pieces[i].reach);
        }
    }
    // A held piece gone from the frame would still show in the layer's pixels.
    return next == m_Held.size();
}

int StillLayer::ChooseStill(const std::vector<FramePiece>& pieces) {
    m_InLayer.assign(pieces.size(), false);
    m_Changing.clear();
    // Counts equal pieces met so far: if the last frame had three of one and this frame has four,
    // the first three can be still and the fourth is changing.
    std::unordered_map<std::size_t, int> seen;
    int count = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::size_t hash = pieces[i].Hash();
        const auto last = m_Seen.find(hash);
        // As many of a piece as the last frames had are still once they have stayed a
        // while: a walker's picture holds for a few frames between its steps. A hash
        // shared by two different pieces only costs a redraw, never a wrong pixel: the
        // layer is matched piece by piece.
        bool still = pieces[i].layerable && last != m_Seen.end() && last->second.frames >= kSettledFrames && seen[hash]++ < last->second.count;
        if (still) {
            still = std::none_of(m_Changing.begin(), m_Changing.end(),
                                 [&](const SDL_Rect& changing) { return Touches(changing, pieces[i].reach); });
        }
        if (still) {
            m_InLayer[i] = true;
            ++count;
        } else {
            // A settled piece kept out for touching a changing one joins the list too, so whatever
            // lies over it stays out as well.
            m_Changing.push_back(pieces[i].reach);
        }
    }
    return count;
}

void StillLayer::Redraw(const WorldBackdrop& backdrop, const std::vector<FramePiece>& pieces) {
    // Measured from the window's origin, so that pieces keep their coordinates: a view at x 100,
    // 800 wide, needs a texture 900 wide.
    const int width = backdrop.visible.x + backdrop.visible.w, height = backdrop.visible.y + backdrop.visible.h;
    if (!m_Texture || m_TextureWidth != width || m_TextureHeight != height) {
        if (m_Texture) SDL_DestroyTexture(m_Texture);
        m_Texture = SDL_CreateTexture(m_Renderer, m_Format, SDL_TEXTUREACCESS_TARGET, width, height);
        m_TextureWidth = width;
        m_TextureHeight = height;
        if (!m_Texture) {
            log::Warning("WINDOW", "No still layer for the world ({}); every piece is drawn each frame", SDL_GetError());
            // Turns layers off from here on, so a failing creation is not tried again each frame.
            m_Format = SDL_PIXELFORMAT_UNKNOWN;
            return;
        }
        // Copied over the window as it is: the layer's pixels replace what was there.
        SDL_SetTextureBlendMode(m_Texture, SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(m_Renderer, m_Texture) != 0) {
        SDL_DestroyTexture(m_Texture);
        // Without a texture Paint draws this frame directly, and MatchLayer refuses the old held
        // list.
        m_Texture = nullptr;
        return;
    }
    // The layer has the window's pixels: each piece is drawn there with the clip it has in the window.
    m_ClipKnown = false;
    FillBackdrop(backdrop);
    m_Held.clear();
    m_HeldDrawn.clear();
    m_HeldDrawnCount = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!m_InLayer[i]) continue;
        ClipTo(pieces[i]);
        const bool drawn = DrawFramePiece(m_Renderer, pieces[i], backdrop.visible, m_Stretcher);
        m_Held.push_back(pieces[i]);
        m_HeldDrawn.push_back(drawn);
        m_HeldDrawnCount += drawn ? 1 : 0;
    }
    SDL_SetRenderTarget(m_Renderer, nullptr);
    // SDL keeps a clip for the window apart from the texture's, so the one noted while drawing the
    // layer no longer holds.
    m_ClipKnown = false;
    m_Backdrop = backdrop;
    ++m_Redraws;
}

// Runs after ChooseStill, which needs the earlier frames' counts, and also when the layer matched,
// so that pieces go on settling meanwhile.
void StillLayer::Remember(const std::vector<FramePiece>& pieces) {
    m_SeenBefore.swap(m_Seen);
    m_Seen.clear();
    for (const FramePiece& piece : pieces) ++m_Seen[piece.Hash()].count;
    for (auto& [hash, seen] : m_Seen) {
        const auto before = m_SeenBefore.find(hash);
        // A changed count starts again at 1: a piece seen 2, 2, then 3 times has frames 1, 2, 1.
        seen.frames = before != m_SeenBefore.end() && before->second.count == seen.count ? before->second.frames + 1 : 1;
    }
}

int StillLayer::Paint(const WorldBackdrop& backdrop, const std::vector<FramePiece>& pieces) {
    m_FromLayer = 0;
    bool fromLayer = false;
    if (m_Format != SDL_PIXELFORMAT_UNKNOWN) {
        if (backdrop.textures != m_LastTextures) m_Seen.clear();  // its textures are gone
        m_LastTextures = backdrop.textures;
        fromLayer = MatchLayer(backdrop, pieces);
        if (!fromLayer && ChooseStill(pieces) > 0) {
            // Worth a copy of the whole view only when the still pieces cover much of it.
            long long stillArea = 0;
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                if (m_InLayer[i]) stillArea += AreaWithin(pieces[i].reach, backdrop.visible);
            }
            const long long viewArea = static_cast<long long>(backdrop.visible.w) * backdrop.visible.h;
            // At least half the view: 240000 pixels for one of 800 x 600. Overlapping pieces each
            // add their full area.
            if (stillArea * 2 >= viewArea) {
                Redraw(backdrop, pieces);
                fromLayer = m_Texture != nullptr;
            }
        }
        Remember(pieces);
    }
    int drawn = 0;
    if (fromLayer) {
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        m_ClipKnown = false;
        SDL_RenderCopy(m_Renderer, m_Texture, &backdrop.visible, &backdrop.visible);
        drawn = m_HeldDrawnCount;
        m_FromLayer = static_cast<int>(m_Held.size());
    } else {
        FillBackdrop(backdrop);
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // m_InLayer may hold picks that never became a layer, so it counts only when one was
        // copied.
        if (fromLayer && m_InLayer[i]) continue;
        ClipTo(pieces[i]);
        if (DrawFramePiece(m_Renderer, pieces[i], backdrop.visible, m_Stretcher)) ++drawn;
    }
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    m_ClipKnown = false;
    return drawn;
}

}  // namespace vs
