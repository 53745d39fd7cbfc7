#pragma once
// A text label. The window front end draws it; every rule about what it says
// and in which colour is readable here without a window.

#include <string>

#include "platform/ui/Graphic.h"

namespace vs {

/// Where content sits in its rectangle.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    std::string text;
    /// Canvas units from one line to the next at line spacing 1.
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    /// Break lines at the rectangle's width (else one line per '\n').
    bool wrap = true;
    /// Shrink the font between minFontSize and fontSize until the text fits.
    bool bestFit = false;
    int minFontSize = 10;
    float lineSpacing = 1.0f;

    /// An estimate of the width of the longest line at fontSize, in canvas units
    /// (the front end measures exactly; layout needs a figure without a font).
    [[nodiscard]] float preferredWidth() const;
    /// An estimate of the height of the text at fontSize without wrapping.
    [[nodiscard]] float preferredHeight() const;

    /// Average advance of one character as a fraction of the font size.
    static constexpr float kAdvance = 0.55f;
    static constexpr float kBoldAdvance = 0.6f;
};

}  // namespace vs
