#pragma once
// Draws interface text with SDL_ttf. Rendering a label costs tens of
// microseconds, so finished labels are kept as textures (by text, size, colour,
// style and wrap width) and reused while they are drawn. A label whose text
// keeps changing (a cash counter) is set from cached glyph textures instead, so
// a new number costs a few copies rather than a new label every frame.
// English is set in a Latin face; characters it lacks come from the CJK face.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/Color.h"
#include "platform/window/FramePiece.h"
#include "platform/window/FontLocator.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace vs {

enum class FontStyle : std::uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

/// How a text is set: pixel size on screen, colour (alpha applies when drawn),
/// style, and a wrap width in pixels (0: one line per "\n").
struct TextLook {
    int pixelSize = 32;
    Color color = Color::White();
    FontStyle style = FontStyle::Normal;
    int wrapWidth = 0;
    int lineAlign = 0;  ///< lines of a wrapped text: 0 left, 1 centred, 2 right
};

/// Opens the faces of a FontChoice at the sizes and styles asked for.
class FontSet {
public:
    explicit FontSet(FontChoice choice);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    /// The primary (0) or fallback (1) face at `pixelSize` and `style`; nullptr
    /// when that face cannot be opened (or there is no fallback).
    [[nodiscard]] TTF_Font* Get(int which, int pixelSize, FontStyle style);
    /// True when the primary face draws every code point of `text`, else when the
    /// fallback does: the face index to set the whole text in.
    [[nodiscard]] int FaceFor(std::u32string_view text, int pixelSize, FontStyle style);
    /// True when the face draws `cp` (spaces and line breaks always count).
    [[nodiscard]] bool Provides(int which, char32_t cp, int pixelSize, FontStyle style);
    [[nodiscard]] const FontChoice& choice() const { return m_Choice; }

private:
    FontChoice m_Choice;
    std::unordered_map<std::uint64_t, TTF_Font*> m_Fonts;
};

/// A text laid out for drawing: one cached label texture, or a run of glyphs.
struct TextBlock {
    struct Glyph {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, w = 0, h = 0;
    };
    int width = 0;
    int height = 0;
    SDL_Texture* label = nullptr;  ///< set for labels; drawn as is
    std::vector<Glyph> glyphs;     ///< set for glyph runs; colour-modded white glyphs
    Color color;
};

class TextRenderer {
public:
    struct Stats {
        int labelsRendered = 0;
        int labelHits = 0;
        int glyphsRendered = 0;
        int glyphRuns = 0;
        double labelRenderMs = 0.0;
        int textsMeasured = 0;  ///< measurements made by the font library (not from the cache)
    };

    /// Labels beyond this many that were not drawn recently are freed.
    static constexpr std::size_t kMaxLabels = 384;
    /// A slot whose text changed this often is set from glyphs from then on.
    static constexpr int kVolatileChanges = 2;
    /// Widget histories kept before they are all forgotten.
    static constexpr std::size_t kMaxSlots = 4096;

    /// Draws into `renderer` (not owned; it must outlive this) with `fonts`.
    TextRenderer(SDL_Renderer* renderer, FontChoice fonts);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// Lays `utf8` out. `slot` names the widget that shows it (0: none), so that
    /// a widget whose text keeps changing is noticed. The block is valid until
    /// the next EndFrame.
    [[nodiscard]] const TextBlock& Layout(std::string_view utf8, const TextLook& look, std::uint64_t slot = 0);
    /// The longest text Layout() sets, in bytes; a longer one is cut (logged once).
    static constexpr std::size_t kMaxLabelBytes = std::size_t{16} * 1024;
    /// The width and height in pixels of `utf8` on one line, without rendering it.
    /// Answers are kept by text, size and style (a fitted label asks every frame, and
    /// the font library shapes the whole text to answer).
    void Measure(std::string_view utf8, const TextLook& look, int& width, int& height);
    /// Measurements kept before they are all forgotten.
    static constexpr std::size_t kMaxMeasures = 4096;
    /// Draws a block with its top-left at (x, y), scaled by `scale`, its colour's
    /// alpha times `alpha`.
    void Draw(const TextBlock& block, float x, float y, float alpha = 1.0f, float scale = 1.0f);
    /// Lists what Draw(block, x, y) would draw as frame pieces at the end of `into`
    /// (inside `clip` when given), drawn later in the same frame: text textures come and
    /// go, so the pieces are never layerable.
    void List(const TextBlock& block, float x, float y, std::vector<FramePiece>& into, const SDL_Rect* clip) const;
    /// Frees labels that were not used lately once there are too many.
    void EndFrame();
    /// Drops every cached texture (fonts changed or the renderer was reset).
    void Clear();

    [[nodiscard]] FontSet& fonts() { return m_Fonts; }
    [[nodiscard]] const Stats& stats() const { return m_Stats; }
    [[nodiscard]] std::size_t LabelCount() const { return m_Labels.size(); }

private:
    struct Label {
        TextBlock block;
        std::uint64_t lastFrame = 0;
    };
    struct GlyphImage {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0, advance = 0;
    };
    /// What a measurement depends on: the text, its pixel size and style.
    struct MeasureKey {
        std::string_view text;
        int pixelSize = 0;
        FontStyle style = FontStyle::Normal;
        bool operator==(const MeasureKey&) const = default;
    };
    struct MeasureHash {
        std::size_t operator()(const MeasureKey& key) const {
            return std::hash<std::string_view>{}(key.text) ^
                   (static_cast<std::size_t>(key.pixelSize) * 131 + static_cast<std::size_t>(key.style)) * 0x9E3779B9u;
        }
    };
    struct Size {
        int width = 0, height = 0;
    };
    struct SlotHistory {
        std::string lastText;
        int changes = 0;
    };

    const TextBlock& LayoutLabel(std::string_view utf8, const TextLook& look);
    const TextBlock& LayoutGlyphs(const std::u32string& cps, const TextLook& look);
    const GlyphImage& Glyph(int face, char32_t cp, int pixelSize, FontStyle style);

    SDL_Renderer* m_Renderer;
    FontSet m_Fonts;
    std::unordered_map<std::string, Label> m_Labels;
    std::unordered_map<std::uint64_t, GlyphImage> m_Glyphs;
    std::unordered_map<std::uint64_t, SlotHistory> m_Slots;
    // Keys view the texts held in m_MeasuredTexts (a deque: its strings never move).
    std::unordered_map<MeasureKey, Size, MeasureHash> m_Measures;
    std::deque<std::string> m_MeasuredTexts;
    std::deque<TextBlock> m_Runs;  // glyph runs laid out this frame
    std::uint64_t m_Frame = 0;
    Stats m_Stats;
};

}  // namespace vs
