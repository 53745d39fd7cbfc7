// Fonts per language, glyph coverage of every localized text, and the text
// renderer's caches. Runs without a display: SDL_ttf and a software renderer
// drawing into a plain surface.

#include <filesystem>
#include <fstream>

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/window/FontLocator.h"
#include "platform/window/TextRenderer.h"
#include "platform/window/Utf8.h"

namespace vs {
namespace {

namespace fs = std::filesystem;

// Checks how text gets from bytes to pixels: decoding UTF-8, choosing fonts for a language,
// finding a glyph for the characters of the localized texts, and laying out and drawing text with
// TextRenderer. The font tests use the fonts installed on the machine and expect the Noto CJK
// families by name. The renderer tests share a fixture that draws into a surface in memory; they
// read the renderer's counters to tell a cached answer from new work, and count red pixels to see
// that something was drawn.
TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    // Sequences of one, two, three and four bytes in a row.
    EXPECT_EQ(DecodeUtf8("A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x94\x8B"), std::u32string(U"A\u00E9\u4E2D\U0001F50B"));
    // The literal is split because a hex escape takes as many digits as follow, and "a" is one.
    EXPECT_EQ(DecodeUtf8("\xFF" "a"), std::u32string(U"\uFFFDa"));
    // Malformed input gives one replacement character for each byte, not one for the whole
    // sequence.
    EXPECT_EQ(DecodeUtf8("\xE4\xB8"), std::u32string(U"\uFFFD\uFFFD"));      // cut short
    // The payload bits of C0 AF come to 0x2F, which a single byte already encodes, so the longer
    // form is refused.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), std::u32string(U"\uFFFD\uFFFD"));      // overlong "/"
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), std::u32string(U"\uFFFD\uFFFD\uFFFD"));  // surrogate
    EXPECT_EQ(DecodeUtf8(""), std::u32string());
}

TEST(FontLocator, EachLanguageGetsItsOwnFamily) {
    const auto ja = FindFontsForLanguage("ja");
    const auto zh = FindFontsForLanguage("zh");
    const auto en = FindFontsForLanguage("en");
    // The optionals are dereferenced below, so the test has to stop here if a language has no
    // fonts.
    ASSERT_TRUE(ja && zh && en);
    EXPECT_EQ(ja->primary.family, "Noto Sans CJK JP");
    EXPECT_EQ(zh->primary.family, "Noto Sans CJK SC");
    // English is set in a Latin face with the CJK family behind it.
    EXPECT_EQ(en->primary.family.find("CJK"), std::string::npos) << en->primary.family;
    ASSERT_TRUE(en->fallback);
    EXPECT_NE(en->fallback->family.find("CJK"), std::string::npos);
    // An unknown code is set like English.
    const auto other = FindFontsForLanguage("xx");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->primary, en->primary);
}

TEST(FontLocator, RequiredFamilyIsNotSubstituted) {
    // The second argument names the family the match must have. Without it, as in the next check,
    // a generic name may be answered with another family.
    EXPECT_FALSE(MatchFont("No Such Family Anywhere", "No Such Family Anywhere"));
    EXPECT_TRUE(MatchFont("sans-serif"));
}

class LanguageGlyphs : public ::testing::TestWithParam<const char*> {};

TEST_P(LanguageGlyphs, EveryTextHasEveryGlyph) {
    const std::string lang = GetParam();
    const fs::path file = Resources::DefaultRoot() / "raw" / ("localizedText_" + lang + ".json");
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    const auto json = nlohmann::json::parse(in);
    const auto choice = FindFontsForLanguage(lang);
    ASSERT_TRUE(choice);
    FontSet fonts(*choice);
    // Index 0 is the primary face and 1 the fallback. If the primary cannot be opened there is no
    // point in asking for its glyphs.
    ASSERT_NE(fonts.Get(0, 32, FontStyle::Normal), nullptr);
    int texts = 0;
    for (const auto& item : json.at("items")) {
        const std::string value = item.at("value").get<std::string>();
        ++texts;
        for (char32_t cp : DecodeUtf8(value)) {
            // The fallback face is asked when the primary lacks the glyph, and just for languages
            // that have one.
            const bool drawn = fonts.Provides(0, cp, 32, FontStyle::Normal) ||
                               (choice->fallback && fonts.Provides(1, cp, 32, FontStyle::Normal));
            EXPECT_TRUE(drawn) << lang << " key " << item.at("key") << ": no glyph for U+" << std::hex
                               << static_cast<std::uint32_t>(cp);
        }
    }
    // An empty list would pass the loop without checking a single glyph.
    EXPECT_GT(texts, 10);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageGlyphs, ::testing::Values("en", "zh", "ja"));

/// A software renderer drawing into memory: no window, no display.
class TextRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Target = SDL_CreateRGBSurfaceWithFormat(0, 400, 120, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(m_Target, nullptr);
        m_Renderer = SDL_CreateSoftwareRenderer(m_Target);
        ASSERT_NE(m_Renderer, nullptr);
        auto choice = FindFontsForLanguage("en");
        ASSERT_TRUE(choice);
        m_Text = std::make_unique<TextRenderer>(m_Renderer, *choice);
    }
    void TearDown() override {
        // The renderer must outlive the text renderer, whose labels and glyphs are drawn with it.
        m_Text.reset();
        SDL_DestroyRenderer(m_Renderer);
        SDL_FreeSurface(m_Target);
    }
    void ClearTarget() {
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_Renderer);
    }
    /// The count of pixels whose red channel is well above their blue one.
    int RedPixels() const {
        int n = 0;
        for (int y = 0; y < m_Target->h; ++y) {
            // Rows are stepped by the pitch in bytes, which may be larger than the width times
            // four.
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(m_Target->pixels) +
                                                                     y * m_Target->pitch);
            for (int x = 0; x < m_Target->w; ++x) {
                // Faint pixels at the edges of letters are left out, as are white and blue ones:
                // the blue limit keeps white from counting as red.
                if (((row[x] >> 16) & 0xFF) > 128 && (row[x] & 0xFF) < 64) ++n;
            }
        }
        return n;
    }
    SDL_Surface* m_Target = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<TextRenderer> m_Text;
};

TEST_F(TextRendererTest, TextPastTheCapIsCutAtACharacterBeforeTheFontLibrary) {
    // Ten megabytes of two-byte characters: the font library would take the frame
    // for seconds (or crash); the label is set from the first characters only.
    std::string huge;
    // C3 A9 is one character in two bytes, so a cut at an odd byte would split it. Five times 1024
    // x 1024 of them make the ten megabytes.
    for (int i = 0; i < 5 * 1024 * 1024; ++i) huge += "\xc3\xa9";
    log::Capture capture;
    const TextBlock& block = m_Text->Layout(huge, TextLook{20, Color{1, 0, 0, 1}});
    EXPECT_TRUE(capture.Contains("cut to its first"));
    EXPECT_EQ(m_Text->stats().labelsRendered, 1);
    EXPECT_GT(block.width, 0);
}

TEST_F(TextRendererTest, SameLabelIsRenderedOnce) {
    const TextLook look{40, Color{1, 0, 0, 1}};
    const TextBlock& a = m_Text->Layout("Upgrade", look);
    EXPECT_NE(a.label, nullptr);
    EXPECT_GT(a.width, 40);
    m_Text->EndFrame();
    const TextBlock& b = m_Text->Layout("Upgrade", look);
    // The same address, not just equal content: the kept block itself is handed back, even after a
    // frame has ended.
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(m_Text->stats().labelsRendered, 1);
    EXPECT_EQ(m_Text->stats().labelHits, 1);
    // A different colour or size is another label.
    (void)m_Text->Layout("Upgrade", TextLook{40, Color{0, 1, 0, 1}});
    (void)m_Text->Layout("Upgrade", TextLook{41, Color{1, 0, 0, 1}});
    // The first label, one for the other colour and one for the other size. The block held in b
    // must still be good to draw after these were added.
    EXPECT_EQ(m_Text->stats().labelsRendered, 3);

    ClearTarget();
    m_Text->Draw(b, 10, 10);
    EXPECT_GT(RedPixels(), 50);
}

TEST_F(TextRendererTest, MeasurementsAreKeptByTextSizeAndStyle) {
    TextLook look{30, Color{1, 0, 0, 1}};
    int w = 0, h = 0;
    m_Text->Measure("Upgrade", look, w, h);
    EXPECT_GT(w, 30);
    EXPECT_GT(h, 10);
    look.color = Color{0, 1, 0, 1};  // the colour does not change the size
    int w2 = 0, h2 = 0;
    m_Text->Measure("Upgrade", look, w2, h2);
    EXPECT_EQ(w2, w);
    EXPECT_EQ(h2, h);
    EXPECT_EQ(m_Text->stats().textsMeasured, 1) << "asked again, the answer is the kept one";

    int bigW = 0, boldW = 0, otherW = 0;
    m_Text->Measure("Upgrade", TextLook{60}, bigW, h2);
    m_Text->Measure("Upgrade", TextLook{30, Color::White(), FontStyle::Bold}, boldW, h2);
    m_Text->Measure("Upgraded", TextLook{30}, otherW, h2);
    // The first measurement plus the size, bold and longer-text ones; the green request shared the
    // first.
    EXPECT_EQ(m_Text->stats().textsMeasured, 4) << "another size, style or text is measured";
    EXPECT_GT(bigW, w);
    EXPECT_GT(otherW, w);

    // Past the budget the kept answers are dropped, and still right when measured again.
    for (std::size_t i = 0; i < TextRenderer::kMaxMeasures; ++i) m_Text->Measure(std::to_string(i), look, w2, h2);
    // The loop's texts come on top of the four already kept, so the budget has been passed by now.
    m_Text->Measure("Upgrade", look, w2, h2);
    EXPECT_EQ(w2, w);
}

TEST_F(TextRendererTest, ChangingCounterSwitchesToGlyphsAndReusesThem) {
    const TextLook look{36, Color{1, 0, 0, 1}};
    // Names the place on screen whose text changes, so the renderer can tell that successive texts
    // belong together.
    const std::uint64_t slot = 7;
    for (int i = 0; i < 3; ++i) {
        (void)m_Text->Layout(std::to_string(100 + i), look, slot);
        m_Text->EndFrame();
    }
    // Taken after three different texts in the slot, by when it must have switched to glyphs.
    // Labels made before the switch are thus left out of the comparison.
    const int labelsBefore = m_Text->stats().labelsRendered;
    const int glyphsBefore = m_Text->stats().glyphsRendered;
    for (int i = 3; i < 60; ++i) {
        const TextBlock& block = m_Text->Layout(std::to_string(100 + i), look, slot);
        // The numbers 103 to 159 have three digits each, hence three glyphs and no label.
        EXPECT_EQ(block.label, nullptr);
        EXPECT_EQ(block.glyphs.size(), 3u);
        m_Text->EndFrame();
    }
    EXPECT_EQ(m_Text->stats().labelsRendered, labelsBefore) << "a changing number must not make new labels";
    EXPECT_LE(m_Text->stats().glyphsRendered - glyphsBefore, 10) << "only the ten digits are ever drawn";

    // A glyph run is as wide as the label of the same text, give or take kerning.
    const TextBlock& run = m_Text->Layout("12345", look, slot);
    const int runWidth = run.width;
    ClearTarget();
    m_Text->Draw(run, 5, 5);
    EXPECT_GT(RedPixels(), 50);
    // Without a slot the same text is set as one whole label, which gives the width to compare
    // with.
    const TextBlock& label = m_Text->Layout("12345", look);
    EXPECT_NEAR(runWidth, label.width, 4);
}

TEST_F(TextRendererTest, EnglishFallsBackToTheCjkFaceForCjkText) {
    const TextLook look{32, Color{1, 0, 0, 1}};
    // Latin letters and CJK characters in one text must still come out as a single label.
    const TextBlock& block = m_Text->Layout("Level \u4E2D\u6587", look);
    ASSERT_NE(block.label, nullptr);
    ClearTarget();
    m_Text->Draw(block, 0, 0);
    EXPECT_GT(RedPixels(), 80);
}

TEST_F(TextRendererTest, OldLabelsAreFreedPastTheBudget) {
    const TextLook look{20, Color::White()};
    // A different text in each frame, 50 more than the budget, so the older labels are no longer
    // in use when the cache is trimmed.
    for (std::size_t i = 0; i < TextRenderer::kMaxLabels + 50; ++i) {
        (void)m_Text->Layout("label " + std::to_string(i), look);
        m_Text->EndFrame();
    }
    m_Text->EndFrame();
    EXPECT_LE(m_Text->LabelCount(), TextRenderer::kMaxLabels);
    // Trimming must not simply empty the cache.
    EXPECT_GT(m_Text->LabelCount(), 0u);
}

TEST_F(TextRendererTest, EmptyAndWrappedTexts) {
    const TextBlock& empty = m_Text->Layout("", TextLook{});
    EXPECT_EQ(empty.width, 0);
    const TextBlock& one = m_Text->Layout("a fairly long line of words", TextLook{24});
    // The last value is the wrap width in pixels: lines break to stay within 120, so the block
    // grows taller than the single line.
    const TextBlock& wrapped = m_Text->Layout("a fairly long line of words", TextLook{24, Color::White(), FontStyle::Normal, 120});
    EXPECT_LE(wrapped.width, 120);
    EXPECT_GT(wrapped.height, one.height);
}

}  // namespace
}  // namespace vs
