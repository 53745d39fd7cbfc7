/*
 * Sets text through SDL_ttf and keeps the results as textures. Layout picks between a whole label
 * and a run of single glyphs, and both paths return a reference to a block stored here, which Draw
 * copies to the renderer at once or List turns into frame pieces for later. The blocks only borrow
 * their textures: labels and glyphs stay owned by the caches until Clear or, for labels, EndFrame
 * frees them. A frame therefore lays out first, draws next and calls EndFrame last, which also
 * moves on the frame number that label ages are measured by.
 */
#include "platform/window/TextRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/window/SdlColor.h"
#include "platform/window/Utf8.h"

namespace vs {

namespace {

// BoldItalic passes both tests and so gets both flags.
int TtfStyle(FontStyle style) {
    int s = TTF_STYLE_NORMAL;
    if (style == FontStyle::Bold || style == FontStyle::BoldItalic) s |= TTF_STYLE_BOLD;
    if (style == FontStyle::Italic || style == FontStyle::BoldItalic) s |= TTF_STYLE_ITALIC;
    return s;
}

/// `utf8` cut to at most kMaxLabelBytes, at the start of a character. The font
/// library lays a text out in one piece: a megabyte of it takes the frame for
/// seconds, and ten crash it.
std::string_view CapLabel(std::string_view utf8) {
    if (utf8.size() <= TextRenderer::kMaxLabelBytes) return utf8;
    // Steps back over UTF-8 continuation bytes (10xxxxxx). If a two-byte character starts at byte
    // 16383, byte 16384 is its second half, so the cut moves to 16383 and the character is dropped
    // whole.
    std::size_t end = TextRenderer::kMaxLabelBytes;
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    static bool told = false;
    if (!told) {
        told = true;
        log::Warning("TEXT", "a text of {} bytes is shown cut to its first {}", utf8.size(), end);
    }
    return utf8.substr(0, end);
}

// Keeps white space from deciding the face: a font without a glyph for a line break would
// otherwise count as lacking part of the text.
bool AlwaysDrawable(char32_t cp) { return cp == U' ' || cp == U'\n' || cp == U'\r' || cp == U'\t'; }

}  // namespace

// --- FontSet -----------------------------------------------------------------

FontSet::FontSet(FontChoice choice) : m_Choice(std::move(choice)) {
    if (TTF_WasInit() == 0) TTF_Init();
}

// SDL_ttf must still be running here, as fonts have to be closed before TTF_Quit. Null entries
// stand for faces that failed to open.
FontSet::~FontSet() {
    for (auto& [key, font] : m_Fonts) {
        if (font) TTF_CloseFont(font);
    }
}

TTF_Font* FontSet::Get(int which, int pixelSize, FontStyle style) {
    if (which == 1 && !m_Choice.fallback) return nullptr;
    // Clamped before the key is built, so sizes 0 and 1 share one font and the size cannot run
    // into the style bits above it.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    const std::uint64_t key = (static_cast<std::uint64_t>(which) << 40) |
                              (static_cast<std::uint64_t>(style) << 32) | static_cast<std::uint64_t>(pixelSize);
    if (auto it = m_Fonts.find(key); it != m_Fonts.end()) return it->second;
    const FontFace& face = which == 0 ? m_Choice.primary : *m_Choice.fallback;
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (!font) {
        log::Error("TEXT", "Cannot open the font {} ({}): {}", face.file.string(), face.index, TTF_GetError());
    } else {
        TTF_SetFontStyle(font, TtfStyle(style));
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    m_Fonts[key] = font;  // a failure is remembered too, so it is logged once
    return font;
}

// Asking about a character opens the face at this size and style if it was not open yet. A face
// that cannot be opened provides nothing but white space.
bool FontSet::Provides(int which, char32_t cp, int pixelSize, FontStyle style) {
    if (AlwaysDrawable(cp)) return true;
    TTF_Font* font = Get(which, pixelSize, style);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0;
}

// The first character the primary face lacks settles the answer, and those after it are not looked
// at. If the fallback lacks that character too, the text stays in the primary face.
int FontSet::FaceFor(std::u32string_view text, int pixelSize, FontStyle style) {
    if (!m_Choice.fallback) return 0;
    for (char32_t cp : text) {
        if (!Provides(0, cp, pixelSize, style)) return Provides(1, cp, pixelSize, style) ? 1 : 0;
    }
    return 0;
}

// --- TextRenderer ------------------------------------------------------------

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontChoice fonts)
    : m_Renderer(renderer), m_Fonts(std::move(fonts)) {}

// Destroys textures, so the renderer must still exist.
TextRenderer::~TextRenderer() { Clear(); }

// Blocks handed out earlier are invalid after this. Runs point at glyph textures and measurement
// keys view the kept texts, so each goes together with what it refers to. Slot histories stay, and
// a changing widget remains on the glyph path.
void TextRenderer::Clear() {
    for (auto& [key, label] : m_Labels) {
        if (label.block.label) SDL_DestroyTexture(label.block.label);
    }
    m_Labels.clear();
    for (auto& [key, glyph] : m_Glyphs) {
        if (glyph.texture) SDL_DestroyTexture(glyph.texture);
    }
    m_Glyphs.clear();
    m_Runs.clear();
    m_Measures.clear();
    m_MeasuredTexts.clear();
}

const TextBlock& TextRenderer::Layout(std::string_view utf8, const TextLook& look, std::uint64_t slot) {
    utf8 = CapLabel(utf8);
    bool useGlyphs = false;
    if (slot != 0) {
        SlotHistory& history = m_Slots[slot];
        if (history.lastText != utf8) {
            // The first text of a slot is no change. Showing "5", "6", "7" counts 0, 1, 2, so "7"
            // is the first one set from glyphs. The second condition counts a text that returns
            // after the slot was emptied.
            if (!history.lastText.empty() || history.changes > 0) ++history.changes;
            history.lastText.assign(utf8);
        }
        // Multi-line and wrapped texts need the label path's line breaking.
        useGlyphs = history.changes >= kVolatileChanges && look.wrapWidth == 0 &&
                    utf8.find('\n') == std::string_view::npos;
    }
    // The count never goes down, so a slot stays on glyphs even after its text settles, until
    // EndFrame forgets the histories.
    return useGlyphs ? LayoutGlyphs(DecodeUtf8(utf8), look) : LayoutLabel(utf8, look);
}

const TextBlock& TextRenderer::LayoutLabel(std::string_view utf8, const TextLook& look) {
    // Labels are set opaque; the colour's alpha is applied when they are drawn.
    SDL_Color colour = ToSdlColor(look.color);
    colour.a = 255;
    // Alpha is left out, so a fading label keeps one texture. The text comes last: a "|" inside it
    // cannot be mistaken for a separator between the numbers before it.
    std::string key = fmt::format("{}|{}|{}|{}|{}|{}|{}|{}", look.pixelSize, colour.r, colour.g, colour.b,
                                  static_cast<int>(look.style), look.wrapWidth, look.lineAlign, utf8);
    if (auto it = m_Labels.find(key); it != m_Labels.end()) {
        it->second.lastFrame = m_Frame;
        // The cached block may carry another alpha from an earlier call, and Draw reads it from
        // here.
        it->second.block.color = look.color;
        ++m_Stats.labelHits;
        return it->second.block;
    }

    // The entry exists before anything is rendered, so an empty text or a failure is remembered as
    // a block with no texture and zero size and is not tried again while it stays cached.
    Label& label = m_Labels[std::move(key)];
    label.lastFrame = m_Frame;
    label.block.color = look.color;
    if (utf8.empty()) return label.block;
    TTF_Font* font = m_Fonts.Get(m_Fonts.FaceFor(DecodeUtf8(utf8), look.pixelSize, look.style), look.pixelSize,
                                 look.style);
    if (!font) return label.block;

    const auto start = std::chrono::steady_clock::now();
    // The font library needs a terminating zero, which a string_view does not promise.
    const std::string text(utf8);
    // Set before each rendering because the font is shared by labels with other alignments.
    TTF_SetFontWrappedAlign(font, look.lineAlign == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                  : look.lineAlign == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                        : TTF_WRAPPED_ALIGN_LEFT);
    // With a wrap width of 0 the wrapped call breaks only at line breaks, which the plain call
    // would not do.
    SDL_Surface* surface = look.wrapWidth > 0 || text.find('\n') != std::string::npos
                               ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour,
                                                                static_cast<Uint32>(std::max(0, look.wrapWidth)))
                               : TTF_RenderUTF8_Blended(font, text.c_str(), colour);
    if (!surface) {
        log::Warning("TEXT", "Cannot set the text \"{}\": {}", text, TTF_GetError());
        return label.block;
    }
    label.block.label = SDL_CreateTextureFromSurface(m_Renderer, surface);
    label.block.width = surface->w;
    label.block.height = surface->h;
    SDL_FreeSurface(surface);
    if (label.block.label) SDL_SetTextureBlendMode(label.block.label, SDL_BLENDMODE_BLEND);
    m_Stats.labelRenderMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++m_Stats.labelsRendered;
    return label.block;
}

// Glyphs are rendered in white so that one texture serves every colour through the colour mod. The
// returned reference stays good as the map grows, since unordered_map does not move its elements.
const TextRenderer::GlyphImage& TextRenderer::Glyph(int face, char32_t cp, int pixelSize, FontStyle style) {
    const std::uint64_t key = (static_cast<std::uint64_t>(face) << 62) | (static_cast<std::uint64_t>(style) << 56) |
                              (static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 32) | static_cast<std::uint64_t>(cp);
    if (auto it = m_Glyphs.find(key); it != m_Glyphs.end()) return it->second;
    GlyphImage& image = m_Glyphs[key];
    TTF_Font* font = m_Fonts.Get(face, pixelSize, style);
    // The empty image stays cached, with no texture and no advance.
    if (!font) return image;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) == 0) {
        image.advance = advance;
    }
    // Blanks move the pen by their advance but need no texture.
    if (cp == U' ' || cp == U'\t') return image;
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    if (!surface) return image;
    image.texture = SDL_CreateTextureFromSurface(m_Renderer, surface);
    image.w = surface->w;
    image.h = surface->h;
    SDL_FreeSurface(surface);
    if (image.texture) SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    ++m_Stats.glyphsRendered;
    return image;
}

const TextBlock& TextRenderer::LayoutGlyphs(const std::u32string& cps, const TextLook& look) {
    // A deque keeps references to earlier runs valid when another is added at its end, so several
    // blocks can be in use in one frame.
    TextBlock& run = m_Runs.emplace_back();
    run.color = look.color;
    ++m_Stats.glyphRuns;
    TTF_Font* primary = m_Fonts.Get(0, look.pixelSize, look.style);
    if (!primary) return run;
    // The fallback face is opened at this size only for a character the primary lacks:
    // opening a large face (the CJK one) costs milliseconds, and a label that changes
    // size as it moves meets a new size on nearly every frame.
    TTF_Font* fallback = nullptr;
    const int ascent = TTF_FontAscent(primary);
    run.height = TTF_FontHeight(primary);
    int x = 0;
    char32_t previous = 0;
    for (char32_t cp : cps) {
        int face = 0;
        // A character that both faces lack stays with the primary. Reaching face 1 means the
        // fallback opened, so its ascent can be read below.
        if (!m_Fonts.Provides(0, cp, look.pixelSize, look.style) && m_Fonts.Provides(1, cp, look.pixelSize, look.style)) {
            face = 1;
            fallback = m_Fonts.Get(1, look.pixelSize, look.style);
        }
        // Kerning applies only between two neighbours of the primary face; previous is 0 at the
        // start and after a fallback character.
        if (face == 0 && previous != 0) {
            x += TTF_GetFontKerningSizeGlyphs32(primary, static_cast<Uint32>(previous), static_cast<Uint32>(cp));
        }
        const GlyphImage& image = Glyph(face, cp, look.pixelSize, look.style);
        if (image.texture) {
            // Glyph images have their baseline at their face's ascent; line the faces up on it.
            const int dy = face == 0 ? 0 : ascent - TTF_FontAscent(fallback);
            // With a primary ascent of 30 and a fallback ascent of 24, dy is 6 and the image moves
            // down to the shared baseline. With 35 it is -5 and the image rises above the block's
            // top.
            run.glyphs.push_back({image.texture, x, dy, image.w, image.h});
            run.height = std::max(run.height, dy + image.h);
        }
        x += image.advance;
        previous = face == 0 ? cp : 0;
    }
    // The width is where the pen ends, trailing blanks included, not the extent of the visible
    // pixels.
    run.width = x;
    return run;
}

// Wrap width, alignment and colour play no part, so looks that differ only in those share an
// answer.
void TextRenderer::Measure(std::string_view utf8, const TextLook& look, int& width, int& height) {
    // The lookup key views the caller's text, so a hit copies no string.
    if (auto it = m_Measures.find(MeasureKey{utf8, look.pixelSize, look.style}); it != m_Measures.end()) {
        width = it->second.width;
        height = it->second.height;
        return;
    }
    // If no font opens, 0 x 0 is the answer and is kept like the others.
    width = height = 0;
    const std::u32string cps = DecodeUtf8(utf8);
    TTF_Font* font = m_Fonts.Get(m_Fonts.FaceFor(cps, look.pixelSize, look.style), look.pixelSize, look.style);
    if (font) {
        const std::string text(utf8);
        TTF_SizeUTF8(font, text.c_str(), &width, &height);
        ++m_Stats.textsMeasured;
    }
    // Texts come and go (a rising counter): forget them all now and then rather than keep each one.
    if (m_Measures.size() >= kMaxMeasures) {
        m_Measures.clear();
        m_MeasuredTexts.clear();
    }
    // The text is copied first and the key views that copy, because the caller's text may be gone
    // by the next lookup.
    const std::string& kept = m_MeasuredTexts.emplace_back(utf8);
    m_Measures.emplace(MeasureKey{kept, look.pixelSize, look.style}, Size{width, height});
}

void TextRenderer::Draw(const TextBlock& block, float x, float y, float alpha, float scale) {
    const SDL_Color colour = ToSdlColor(block.color);
    // A colour alpha of 128 drawn at 0.5 gives 64.
    const auto a = static_cast<Uint8>(std::clamp(std::lround(static_cast<float>(colour.a) * std::clamp(alpha, 0.0f, 1.0f)), 0L, 255L));
    if (a == 0) return;
    if (block.label) {
        // Only alpha is set, since the colour is already in the label's pixels. It is set on each
        // draw because texts that look alike share the texture.
        SDL_SetTextureAlphaMod(block.label, a);
        const SDL_FRect dst{x, y, static_cast<float>(block.width) * scale, static_cast<float>(block.height) * scale};
        SDL_RenderCopyF(m_Renderer, block.label, nullptr, &dst);
        return;
    }
    for (const auto& glyph : block.glyphs) {
        // Glyph textures are shared between runs and keep their last mods, so colour and alpha are
        // set again for each copy.
        SDL_SetTextureColorMod(glyph.texture, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(glyph.texture, a);
        const SDL_FRect dst{x + static_cast<float>(glyph.x) * scale, y + static_cast<float>(glyph.y) * scale,
                            static_cast<float>(glyph.w) * scale, static_cast<float>(glyph.h) * scale};
        SDL_RenderCopyF(m_Renderer, glyph.texture, nullptr, &dst);
    }
}

// Matches Draw at alpha 1 and scale 1. The pieces hold texture pointers without owning them, so
// they must be drawn before EndFrame or Clear can free those textures.
void TextRenderer::List(const TextBlock& block, float x, float y, std::vector<FramePiece>& into,
                        const SDL_Rect* clip) const {
    const SDL_Color colour = ToSdlColor(block.color);
    if (colour.a == 0) return;
    const auto add = [&](SDL_Texture* texture, float left, float top, int w, int h, SDL_Color tint) {
        // An upright quad over the whole texture: DrawScreenQuad copies it to the rectangle Draw would.
        ScreenQuad quad;
        const float right = left + static_cast<float>(w), bottom = top + static_cast<float>(h);
        // Corners run from bottom left through bottom right and top right to top left. The
        // texture's v is 1 at the bottom, so the image stands upright.
        quad.corners[0] = {left, bottom};
        quad.corners[1] = {right, bottom};
        quad.corners[2] = {right, top};
        quad.corners[3] = {left, top};
        quad.uv[0] = {0, 1};
        quad.uv[1] = {1, 1};
        quad.uv[2] = {1, 0};
        quad.uv[3] = {0, 0};
        quad.tint = tint;
        int textureWidth = w, textureHeight = h;  // the whole texture, as Draw copies it
        SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
        FramePiece piece = MakeFramePiece(texture, textureWidth, textureHeight, quad, false, clip);
        piece.layerable = false;
        into.push_back(std::move(piece));
    };
    if (block.label) {
        // White leaves the label's own colour as it is; only the alpha is passed on. Glyphs below
        // are white and take the full colour.
        add(block.label, x, y, block.width, block.height, SDL_Color{255, 255, 255, colour.a});
        return;
    }
    for (const auto& glyph : block.glyphs) {
        add(glyph.texture, x + static_cast<float>(glyph.x), y + static_cast<float>(glyph.y), glyph.w, glyph.h, colour);
    }
}

void TextRenderer::EndFrame() {
    // Counted up first, so a label laid out in the frame just ended has lastFrame + 1 equal to
    // m_Frame.
    ++m_Frame;
    m_Runs.clear();
    // Widgets come and go (flying reward labels); forget their histories now and
    // then rather than keep one per widget that ever lived.
    if (m_Slots.size() > kMaxSlots) m_Slots.clear();
    if (m_Labels.size() <= kMaxLabels) return;
    // Free the least recently drawn labels down to three quarters of the budget.
    std::vector<std::pair<std::uint64_t, const std::string*>> byAge;
    byAge.reserve(m_Labels.size());
    // Points at the map's own keys, which stay in place while nothing is erased.
    for (const auto& [key, label] : m_Labels) byAge.emplace_back(label.lastFrame, &key);
    std::sort(byAge.begin(), byAge.end());
    // With 400 labels, 400 - 288 = 112 are to go, which leaves room before the next clean-up.
    const std::size_t toFree = m_Labels.size() - kMaxLabels * 3 / 4;
    std::vector<std::string> victims;
    // Stops at the first label used in the frame just ended, even if more than the budget then
    // remain. The keys are copied because erasing an entry destroys the string that byAge points
    // to.
    for (std::size_t i = 0; i < toFree && byAge[i].first + 1 < m_Frame; ++i) victims.push_back(*byAge[i].second);
    for (const auto& key : victims) {
        auto it = m_Labels.find(key);
        if (it->second.block.label) SDL_DestroyTexture(it->second.block.label);
        m_Labels.erase(it);
    }
}

}  // namespace vs
